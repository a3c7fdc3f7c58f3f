import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter } from 'react-router-dom'
import { serverQueueData, serverQueueRoutes } from '../../shared/offlineSales/fakeRoutes.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { EvacuateDialog } from './EvacuateDialog.tsx'
import { cashData, cashRoutes } from './fakeRoutes.ts'

serveFakeService()

const money = (amount: number) => `₦${amount.toFixed(2)}`

describe('an evacuation without an answer', () => {
  it('shows the recorded evacuation, locks the amount, and a retry records it once', async () => {
    const data = cashData()
    data.dropNextEvacuation = true
    service.use(fakeRoutes(cashRoutes, data), fakeRoutes(serverQueueRoutes, serverQueueData()))
    const staff = { staffId: 31, staffName: 'Ngozi Ade', outletId: 1, outlet: 'Main Street', cashAmount: 45000, evacuated: 0, balance: 45000 } as Parameters<typeof EvacuateDialog>[0]['staff']
    render(
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <MemoryRouter>
          <EvacuateDialog staff={staff} date={new Date().toISOString().slice(0, 10)} purchases={false} money={money} onClose={() => undefined} />
        </MemoryRouter>
      </QueryClientProvider>,
    )
    const dialog = await screen.findByRole('dialog')
    fireEvent.change(within(dialog).getByLabelText('Amount collected'), { target: { value: '5000' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Evacuate' }))

    await within(dialog).findByText('No answer came back, so this may already be recorded: what the service holds now is shown. Retry sends exactly the same again; pressing it will not record it twice.')
    expect(within(dialog).getByText('₦5000.00 evacuated')).toBeTruthy()
    expect(within(dialog).getByLabelText<HTMLInputElement>('Amount collected').disabled).toBe(true)

    fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }))
    await waitFor(() => {
      expect(within(dialog).queryByRole('button', { name: 'Retry' })).toBeNull()
    })
    expect(data.evacuations).toHaveLength(1)
    expect(within(dialog).getByText('₦5000.00 evacuated')).toBeTruthy()
  })
})
