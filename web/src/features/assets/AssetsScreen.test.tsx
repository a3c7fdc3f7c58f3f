import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse, type HttpHandler } from 'msw'
import { ToastList } from '../../test/ToastList.tsx'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { AssetsScreen } from './AssetsScreen.tsx'
import { assetData, assetRoutes, type AssetData } from './fakeRoutes.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })


const desk = { tagNo: 'FA-001', description: 'Office desk', categoryId: 1, purchaseDate: '2026-12-01', currentValue: 1200, usefulLifeDays: 365 }

// The register holding one unapproved desk, over the fake's routes; `before` handlers answer first.
function show(change: (data: AssetData) => void, ...before: HttpHandler[]) {
  const data = assetData()
  data.assets.push({ id: 1, body: desk, approved: false })
  change(data)
  service.use(...before, fakeRoutes(assetRoutes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <AssetsScreen />
      <ToastList />
    </QueryClientProvider>,
  )
  return data
}

const NotRecorded = 'No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.'

describe('approving and deleting a fixed asset', { timeout: 20_000 }, () => {
  it('says how many due entries the approval posted, as the service answers', async () => {
    const data = show((fake) => { fake.dueEntries = 2 })
    fireEvent.click(await screen.findByRole('button', { name: 'Approve schedule' }))
    const question = await screen.findByRole('alertdialog', { name: 'Approve schedule' })
    expect(within(question).getByText('Approve this depreciation schedule? The asset can no longer be edited or deleted.')).toBeTruthy()
    fireEvent.click(within(question).getByRole('button', { name: 'Confirm' }))
    await screen.findByText('Schedule approved; 2 due entries posted.')
    expect(data.approvals).toEqual([1])
  })

  it.each([
    {
      write: 'an approval',
      button: 'Approve schedule',
      route: 'POST /fixed-assets/:id/approve',
      done: 'Schedule approved; 1 due entry posted.',
      landed: (data: AssetData) => data.approvals.length === 1 && data.assets[0].approved,
    },
    {
      write: 'a delete',
      button: 'Delete',
      route: 'DELETE /fixed-assets/:id',
      done: 'Asset deleted.',
      landed: (data: AssetData) => data.assets.length === 0,
    },
  ])('$write whose reply is lost after it landed is read back and said recorded, and not offered again', async ({ button, route, done, landed }) => {
    const data = show((fake) => { fake.dropReplies.push(route) })
    fireEvent.click(await screen.findByRole('button', { name: button }))
    fireEvent.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Confirm' }))
    await screen.findByText(`No answer came back, but the service holds it. It was recorded. ${done}`)
    expect(screen.queryByRole('alertdialog')).toBeNull()
    expect(landed(data)).toBe(true)
    expect(screen.queryByRole('button', { name: button })).toBeNull()
  })

  it.each([
    { button: 'Approve schedule', lost: () => http.post(at('/fixed-assets/1/approve'), () => HttpResponse.error(), { once: true }), done: 'Schedule approved; 1 due entry posted.', landed: (data: AssetData) => data.approvals.length === 1 },
    { button: 'Delete', lost: () => http.delete(at('/fixed-assets/1'), () => HttpResponse.error(), { once: true }), done: 'Asset deleted.', landed: (data: AssetData) => data.assets.length === 0 },
  ])('"$button" lost on its way reads back as not recorded, stays held when closed and opened again, and its Retry lands it once', async ({ button, lost, done, landed }) => {
    const data = show(() => undefined, lost())
    fireEvent.click(await screen.findByRole('button', { name: button }))
    fireEvent.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Confirm' }))
    await within(screen.getByRole('alertdialog')).findByText(NotRecorded)
    expect(landed(data)).toBe(false)
    fireEvent.click(within(screen.getByRole('alertdialog')).getByRole('button', { name: 'Cancel' }))
    fireEvent.click(await screen.findByRole('button', { name: button }))
    const again = await screen.findByRole('alertdialog')
    await within(again).findByText('Not confirmed')
    fireEvent.click(within(again).getByRole('button', { name: 'Retry' }))
    await screen.findByText(done)
    expect(landed(data)).toBe(true)
    expect(screen.queryByRole('button', { name: button })).toBeNull()
  })
})
