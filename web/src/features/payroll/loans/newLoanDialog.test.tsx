import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse, type HttpHandler } from 'msw'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { payrollData, payrollRoutes } from '../fakeRoutes.ts'
import type { PayrollData } from '../fakePayrollData.ts'
import { NewLoanDialog } from './NewLoanDialog.tsx'

serveFakeService()
afterEach(() => {
  sessionStorage.clear()
})

function open(data: PayrollData, ...lost: HttpHandler[]) {
  service.use(...lost, fakeRoutes(payrollRoutes, data))
  const onClose = vi.fn()
  const view = render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <NewLoanDialog reload={() => Promise.resolve()} onClose={onClose} />
    </QueryClientProvider>,
  )
  return { onClose, view }
}

async function request(): Promise<void> {
  await screen.findByRole('option', { name: 'Ann Okafor' })
  fireEvent.change(screen.getByLabelText('Staff member'), { target: { value: '11' } })
  fireEvent.change(screen.getByLabelText('Loan amount'), { target: { value: '50000' } })
  fireEvent.change(screen.getByLabelText('Payroll installment'), { target: { value: '5000' } })
  fireEvent.click(screen.getByRole('button', { name: 'Create request' }))
}

describe('a new loan request without an answer', () => {
  it('recorded, its reply lost: found in the loans, not sent again', async () => {
    const data = payrollData()
    data.dropReplies.push('POST /payroll/loans')
    const { onClose } = open(data)
    await request()
    await waitFor(() => {
      expect(onClose).toHaveBeenCalled()
    })
    expect(data.loans).toHaveLength(1)
  })

  it('lost on its way: held as sent, and its Retry records it once', async () => {
    const data = payrollData()
    const { onClose } = open(data, http.post(at('/human-resources/payroll/loans'), () => HttpResponse.error(), { once: true }))
    await request()
    await screen.findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
    expect(screen.getByLabelText<HTMLInputElement>('Loan amount').value).toBe('50000')
    fireEvent.click(screen.getByRole('button', { name: 'Retry' }))
    await waitFor(() => {
      expect(onClose).toHaveBeenCalled()
    })
    expect(data.loans).toMatchObject([{ staffId: 11, amount: 50000, installment: 5000 }])
  })
})
