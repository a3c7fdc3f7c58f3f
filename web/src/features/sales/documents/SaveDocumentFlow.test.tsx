import { describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { useToasts } from '../../../kit/toastStore.ts'
import { lineFromProduct } from '../cart/index.ts'
import { product } from '../cart/cartFixture.ts'
import { serveSalesFake } from '../fakeService/serveSalesFake.ts'
import { atMainStore } from './atMainStore.ts'
import { SaveDocumentFlow } from './SaveDocumentFlow.tsx'

const fake = serveSalesFake()

function Toasts() {
  return (
    <ul aria-label="Toasts">
      {useToasts().map((toast) => (
        <li key={toast.id}>{toast.message}</li>
      ))}
    </ul>
  )
}

type FlowProps = Partial<Parameters<typeof SaveDocumentFlow>[0]>

function renderFlow(lines = [lineFromProduct(product({ id: 'p-1', name: 'Rice', sellingPrice: 150 }), 2)], more: FlowProps = {}) {
  const onDone = vi.fn()
  render(
    <QueryClientProvider client={new QueryClient()}>
      <SaveDocumentFlow
        kind="PreSales"
        lines={lines}
        customer={null}
        recalled={null}
        pricing={{ allowPriceLevels: true, wholesale: false, tax: { rate: 0, mode: 0 } }}
        config={{ companyName: 'Acme Foods' }}
        currency={{ code: 'NGN', locale: 'en-NG' }}
        cashierName="Ada"
        money={(amount) => `₦${amount.toFixed(2)}`}
        onClose={() => undefined}
        onDone={onDone}
        {...more}
      />
      <Toasts />
    </QueryClientProvider>,
  )
  return onDone
}

atMainStore()

describe('saving the cart as a pre-sale', () => {
  it('refuses to save an empty cart', async () => {
    renderFlow([])
    fireEvent.click(screen.getByRole('button', { name: 'Save Pre-Sale' }))
    await screen.findByText('Cannot save with empty cart')
    expect(fake().documents.invoices).toHaveLength(0)
  })

  it('sends a refused save once and says why', async () => {
    fake().setFault('POST /sales/pre-sales', { status: 500, times: 'always' })
    renderFlow()
    fireEvent.click(screen.getByRole('button', { name: 'Save Pre-Sale' }))
    await screen.findByText('Save failed: PreSales submission failed: 500')
    expect(fake().requests.filter((request) => request.route === 'POST /sales/pre-sales')).toHaveLength(1)
    expect(screen.queryByText('Pre-Sale saved')).toBeNull()
  })

  it('saves the typed customer name and shows the code, total and items; Done clears the cart', async () => {
    const onDone = renderFlow()
    fireEvent.change(screen.getByLabelText('Customer name'), { target: { value: 'Ade Stores' } })
    fireEvent.click(screen.getByRole('button', { name: 'Save Pre-Sale' }))
    const saved = await screen.findByRole('dialog', { name: 'Pre-Sale saved' })
    expect(saved.textContent).toContain('PS0001')
    expect(saved.textContent).toContain('₦300.00')
    expect(fake().documents.invoices[0].request).toMatchObject({ type: 1, storeId: 1, customer: { id: 0, name: 'Ade Stores' } })
    expect(screen.getByLabelText('Customer Name (for printout)')).toHaveProperty('value', 'Ade Stores')
    expect(screen.queryByRole('button', { name: 'View Invoice' })).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'Done' }))
    expect(onDone).toHaveBeenCalledOnce()
  })
})

describe('opening a saved pro-forma from its saved dialog', () => {
  it.each([
    { found: true as const, done: 1, shown: null },
    { found: 'The saved invoice could not be found. Open Proforma Invoices and refresh the list.', done: 0, shown: 'The saved invoice could not be found. Open Proforma Invoices and refresh the list.' },
  ])('View Invoice answered $found', async ({ found, done, shown }) => {
    const onViewInvoice = vi.fn<(saved: { code: string }) => Promise<true | string>>(() => Promise.resolve(found))
    const onDone = renderFlow(undefined, { kind: 'Proforma', onViewInvoice })
    fireEvent.click(screen.getByRole('button', { name: 'Save Proforma' }))
    await screen.findByRole('dialog', { name: 'Proforma saved' })
    fireEvent.click(screen.getByRole('button', { name: 'View Invoice' }))
    await vi.waitFor(() => { expect(onViewInvoice).toHaveBeenCalledOnce() })
    expect(onViewInvoice.mock.calls[0][0].code).toMatch(/\S/)
    if (shown) await screen.findByText(shown)
    await vi.waitFor(() => { expect(onDone).toHaveBeenCalledTimes(done) })
  })
})
