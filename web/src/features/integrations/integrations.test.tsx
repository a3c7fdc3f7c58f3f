import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { integrationsData, integrationsRoutes, type IntegrationsData } from './fakeRoutes.ts'
import { IntegrationsWorkspace } from './IntegrationsWorkspace.tsx'

serveFakeService()

function show(data: IntegrationsData = integrationsData()) {
  service.use(fakeRoutes(integrationsRoutes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <IntegrationsWorkspace />
    </QueryClientProvider>,
  )
  return { data, client }
}

// The catalogue's payment connections sit folded under the gateways.
async function addPaymentConnection(): Promise<void> {
  fireEvent.click(await screen.findByRole('button', { name: /^Payment/ }))
  fireEvent.click(await screen.findByText('Other payment connections'))
  fireEvent.click(await screen.findByRole('button', { name: 'Add connection' }))
}

async function connectPaystack(): Promise<void> {
  await addPaymentConnection()
  fireEvent.click(screen.getByRole('radio', { name: /Paystack/ }))
  fireEvent.click(screen.getByRole('button', { name: 'Next' }))
  fireEvent.change(screen.getByLabelText('Secret Key'), { target: { value: 'sk_live_typed' } })
  fireEvent.change(screen.getByLabelText('Public Key'), { target: { value: 'pk_live_typed' } })
  fireEvent.click(screen.getByRole('button', { name: 'Connect' }))
}

describe('the integrations workspace', () => {
  it('shows a generated key once, then only its prefix, and keeps it out of the cache', async () => {
    const { data, client } = show()
    await connectPaystack()
    const issued = await screen.findByLabelText('New API key')
    const key = issued.textContent
    expect(key).toMatch(/^qm_live_0001_/)
    screen.getByText('Copy this API key now. For security, it will not be shown again. If it is lost, rotate the key from the integration card.')
    fireEvent.click(screen.getByRole('button', { name: 'Done' }))
    const card = await screen.findByRole('article', { name: 'Paystack' })
    expect(within(card).getByLabelText('API key prefix').textContent).toBe(`qm_live_0001${'•'.repeat(18)}`)
    within(card).getByText('v1')
    expect(document.body.textContent).not.toContain(key)
    expect(JSON.stringify(client.getQueryCache().getAll().map((query) => query.state.data))).not.toMatch(/qm_live_0001_|sk_live_typed/)
    expect(data.writes[0].body).toEqual({ category: 'payment', catalogId: 'paystack', name: 'Paystack', config: { secretKey: 'sk_live_typed', publicKey: 'pk_live_typed' }, scopes: [], status: 'active' })
  })

  it('edits with no saved secret shown and sends none unless typed', async () => {
    const { data } = show()
    fireEvent.click(await screen.findByRole('button', { name: /^Logistics/ }))
    const card = await screen.findByRole('article', { name: 'Chowdeck' })
    fireEvent.click(within(card).getByRole('button', { name: 'Edit' }))
    const secret = screen.getByLabelText<HTMLInputElement>('Secret API Key')
    expect(secret.value).toBe('')
    expect(secret.type).toBe('password')
    expect(screen.getByLabelText<HTMLInputElement>('Merchant Reference').value).toBe('corner-shop')
    expect(document.body.innerHTML).not.toContain('sk_chowdeck_saved_secret')
    fireEvent.click(screen.getByRole('button', { name: 'Save changes' }))
    await waitFor(() => {
      expect(data.writes).toHaveLength(1)
    })
    expect(data.writes[0]).toEqual({ method: 'PUT', path: '/settings/integrations/int-1', body: { category: 'logistics', catalogId: 'chowdeck', name: 'Chowdeck', config: { merchantReference: 'corner-shop', deliveryMarkup: '12' }, scopes: [] } })
    expect(data.records[0].config.apiKey).toBe('sk_chowdeck_saved_secret')
  })

  it.each([
    { name: 'an empty reply whose connection then lists is done', lands: true },
    { name: 'an empty reply whose connection does not list is a failure', lands: false },
  ])('$name', async ({ lands }) => {
    const data = integrationsData()
    show(data)
    service.use(
      http.post(at('/settings/integrations'), () => {
        if (lands) data.records.push({ id: 'srv-9', category: 'payment', catalogId: 'squad', name: 'Squad', config: {}, scopes: [], status: 'active', apiKeyPrefix: null, keyVersion: 1 })
        return HttpResponse.json({ success: true, data: null, message: 'OK', errors: null })
      }),
    )
    await addPaymentConnection()
    fireEvent.click(screen.getByRole('radio', { name: /Squad/ }))
    fireEvent.click(screen.getByRole('button', { name: 'Next' }))
    fireEvent.change(screen.getByLabelText('Secret Key'), { target: { value: 'sk_squad' } })
    fireEvent.click(screen.getByRole('button', { name: 'Connect' }))
    if (lands) {
      await screen.findByRole('article', { name: 'Squad' })
      expect(screen.queryByRole('dialog')).toBeNull()
    } else {
      await screen.findByText('Failed to save integration. Please try again.')
      expect(screen.queryByRole('article', { name: 'Squad' })).toBeNull()
    }
  })

  it('refuses a save with a required field blank before any request', async () => {
    const { data } = show()
    fireEvent.click(await screen.findByRole('button', { name: 'Add New' }))
    fireEvent.click(screen.getByRole('button', { name: 'Next' }))
    screen.getByText('Please select a platform.')
    fireEvent.click(screen.getByRole('radio', { name: /Custom Flow/ }))
    fireEvent.click(screen.getByRole('button', { name: 'Next' }))
    fireEvent.click(screen.getByRole('button', { name: 'Connect' }))
    screen.getByText('Platform Name is required.')
    expect(data.writes).toEqual([])
  })
})
