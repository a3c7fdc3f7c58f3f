import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { integrationsData, integrationsRoutes } from '../fakeRoutes.ts'
import { IntegrationsWorkspace } from '../IntegrationsWorkspace.tsx'
import { appProblem, webhookProblem } from './scopes.ts'

serveFakeService()

function show() {
  const data = integrationsData()
  service.use(fakeRoutes(integrationsRoutes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  const view = render(
    <QueryClientProvider client={client}>
      <IntegrationsWorkspace />
    </QueryClientProvider>,
  )
  return { data, client, view }
}

describe('data API apps', () => {
  it.each([
    { name: ' ', permissions: ['stock:read'], webhookUrl: '', problem: 'App name is required' },
    { name: 'Feed', permissions: [], webhookUrl: '', problem: 'Select at least one scope' },
    { name: 'Feed', permissions: ['stock:read'], webhookUrl: 'feeds.example.com', problem: 'Enter a valid webhook URL, for example https://example.com/webhooks.' },
    { name: 'Feed', permissions: ['stock:read'], webhookUrl: 'ftp://feeds.example.com', problem: 'Enter a valid webhook URL, for example https://example.com/webhooks.' },
    { name: 'Feed', permissions: ['stock:read'], webhookUrl: 'https://feeds.example.com/in', problem: null },
  ])('checks "$name" $permissions "$webhookUrl"', ({ name, permissions, webhookUrl, problem }) => {
    expect(appProblem(name, permissions, webhookUrl)).toBe(problem)
  })

  it('a save refused without words shows "Failed to save app", not the status', async () => {
    show()
    service.use(http.post(at('/settings/data-api/apps'), () => new HttpResponse(null, { status: 403, statusText: 'Forbidden' })))
    fireEvent.click(await screen.findByRole('button', { name: 'Data API' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Create API app' }))
    const dialog = screen.getByRole('dialog')
    fireEvent.change(within(dialog).getByLabelText('App name'), { target: { value: 'Till reports' } })
    fireEvent.click(within(dialog).getByRole('checkbox', { name: /Sales Reports/ }))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Create app' }))
    expect(await within(dialog).findByText('Failed to save app')).toBeTruthy()
    expect(within(dialog).queryByText('Forbidden')).toBeNull()
  })

  it('shows a new app’s key on its card until the page is left, never in the cache', async () => {
    const { data, client, view } = show()
    fireEvent.click(await screen.findByRole('button', { name: 'Data API' }))
    await screen.findByRole('article', { name: 'Stock feed' })
    fireEvent.click(screen.getByRole('button', { name: 'Create API app' }))
    const dialog = screen.getByRole('dialog')
    fireEvent.change(within(dialog).getByLabelText('App name'), { target: { value: 'Till reports' } })
    fireEvent.click(within(dialog).getByRole('checkbox', { name: /Sales Reports/ }))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Create app' }))
    const card = await screen.findByRole('article', { name: 'Till reports' })
    const key = within(card).getByLabelText('New API key').textContent
    expect(data.writes.at(-1)?.body).toEqual({ name: 'Till reports', permissions: ['analytics:read'], webhookUrl: '' })
    expect(JSON.stringify(client.getQueryCache().getAll().map((query) => query.state.data))).not.toContain(key)
    // Another area and back: still shown; a new visit to the page: only the prefix.
    fireEvent.click(screen.getByRole('button', { name: 'Webhooks' }))
    await screen.findByText('https://feeds.example.com/hooks')
    fireEvent.click(screen.getByRole('button', { name: 'Data API' }))
    await waitFor(() => {
      expect(within(screen.getByRole('article', { name: 'Till reports' })).getByLabelText('New API key').textContent).toBe(key)
    })
    view.unmount()
    show()
    fireEvent.click(await screen.findByRole('button', { name: 'Data API' }))
    expect(await screen.findAllByLabelText('API key prefix')).toHaveLength(1)
    expect(screen.queryByLabelText('New API key')).toBeNull()
  })

  it('revokes only after the inline question, and refuses a webhook that is no address', async () => {
    const { data } = show()
    fireEvent.click(await screen.findByRole('button', { name: 'Data API' }))
    const card = await screen.findByRole('article', { name: 'Stock feed' })
    fireEvent.click(within(card).getByRole('button', { name: 'Revoke' }))
    within(card).getByText('Revoke this app?')
    expect(data.apps[0].status).toBe('active')
    fireEvent.click(within(card).getByRole('button', { name: 'Revoke' }))
    await within(await screen.findByRole('article', { name: 'Stock feed' })).findByText('Revoked')
    expect(data.apps[0].status).toBe('revoked')

    data.apps[0].status = 'active'
    fireEvent.click(screen.getByRole('button', { name: 'Webhooks' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Edit' }))
    fireEvent.change(screen.getByLabelText('Webhook URL for Stock feed'), { target: { value: 'not an address' } })
    fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    await screen.findByText('Enter a valid webhook URL, for example https://example.com/webhooks.')
    expect(data.writes).toEqual([])
    expect(webhookProblem('')).toBeNull()
  })
})
