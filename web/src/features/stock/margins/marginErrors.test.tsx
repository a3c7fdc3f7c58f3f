import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { inventoryOperationsData, inventoryOperationsRoutes, type InventoryOperationsData } from '../../../shared/inventoryOperations/fakeRoutes.ts'
import { MarginErrorsScreen } from './MarginErrorsScreen.tsx'
import { readAs } from '../../../test/isolation.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

function show(change: (data: InventoryOperationsData) => void = () => undefined) {
  const data = inventoryOperationsData()
  change(data)
  service.use(fakeRoutes(inventoryOperationsRoutes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MarginErrorsScreen />
    </QueryClientProvider>,
  )
  return data
}

describe('margin errors', { timeout: 20_000 }, () => {
  it('resolves the next batch of 1,000 and says what remains', async () => {
    const data = show((fake) => { fake.margins[0].count = 1200 })
    await screen.findByRole('cell', { name: 'Milk 1L' })
    fireEvent.click(screen.getByRole('button', { name: 'Resolve next batch' }))
    await screen.findByText('Margin batch resolved. 1000 FIFO margin records resolved; 203 remain in this scope.')
    expect(data.resolutions).toMatchObject([{ productIds: [], limit: 1000 }])
  })

  it('resolves the selected products at the chosen batch size', async () => {
    const data = show()
    fireEvent.click(await screen.findByRole('checkbox', { name: readAs('Select Bread loaf') }))
    fireEvent.change(screen.getByLabelText('Batch size'), { target: { value: '100' } })
    fireEvent.click(screen.getByRole('button', { name: 'Resolve selected (1)' }))
    await screen.findByText('Selected errors resolved. 3 FIFO margin records resolved.')
    expect(data.resolutions).toMatchObject([{ productIds: [102], limit: 100 }])
    expect(screen.queryByRole('cell', { name: 'Bread loaf' })).toBeNull()
  })

  it('after a reply lost once the service resolved it, reads the list back and says it was recorded, sending nothing again', async () => {
    const data = show((fake) => { fake.dropReplies.push('POST /inventory-operations/margin-issues/resolve') })
    await screen.findByRole('cell', { name: 'Milk 1L' })
    fireEvent.click(screen.getByRole('button', { name: 'Resolve next batch' }))
    await screen.findByText('No answer came back, but the service holds it. It was recorded. Margin batch resolved. 15 FIFO margin records resolved.')
    expect(screen.queryByRole('cell', { name: 'Milk 1L' })).toBeNull()
    expect(data.resolutions).toHaveLength(1)
    expect(typeof data.resolutions[0].idempotencyKey).toBe('string')
  })

  it('after a reply lost before the service offers a retry of the same resolution, which the service records once', async () => {
    const data = show()
    service.use(http.post(at('/inventory-operations/margin-issues/resolve'), () => HttpResponse.error(), { once: true }))
    await screen.findByRole('cell', { name: 'Milk 1L' })
    fireEvent.click(screen.getByRole('button', { name: 'Resolve next batch' }))
    const notice = await screen.findByText('Not confirmed')
    expect(screen.getByRole('button', { name: 'Resolve next batch' })).toHaveProperty('disabled', true)
    fireEvent.click(within(notice.closest('[role="alert"]') as HTMLElement).getByRole('button', { name: 'Retry' }))
    await screen.findByText('Margin batch resolved. 15 FIFO margin records resolved.')
    expect(data.resolutions).toHaveLength(1)
  })
})
