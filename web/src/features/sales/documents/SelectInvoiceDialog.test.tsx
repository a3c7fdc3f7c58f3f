import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { ToastList } from '../../../test/ToastList.tsx'
import { readAs } from '../../../test/isolation.ts'
import { serveSalesFake } from '../fakeService/serveSalesFake.ts'
import { atMainStore } from './atMainStore.ts'
import { SelectInvoiceDialog } from './SelectInvoiceDialog.tsx'

const fake = serveSalesFake()
atMainStore()
configure({ asyncUtilTimeout: 8_000 })


function Documents() {
  return (
    <SelectInvoiceDialog
      storeId={1}
      rules={{ checkStock: false, allowNegative: false, limitNegativeToTotalStock: false, showStock: true }}
      config={{}}
      currency={{ code: 'NGN', locale: 'en-NG' }}
      onClose={() => undefined}
      onRetrieve={() => undefined}
      onRetrieveSelected={() => undefined}
    />
  )
}

// The list opened, closed and opened again: the page's next step after a lost reply.
function show() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  const view = render(
    <QueryClientProvider client={client}>
      <Documents />
      <ToastList />
    </QueryClientProvider>,
  )
  return () => {
    view.rerender(<QueryClientProvider client={client}><ToastList /></QueryClientProvider>)
    view.rerender(<QueryClientProvider client={client}><Documents /><ToastList /></QueryClientProvider>)
  }
}

const remove = async (code: string) => {
  const entry = (await screen.findByText(code)).closest('li') as HTMLElement
  fireEvent.click(within(entry).getByRole('button', { name: 'Delete' }))
  const question = await screen.findByRole('alertdialog', { name: 'Delete Invoice' })
  expect(within(question).getByText(readAs(`Delete ${code}? This cannot be undone.`))).toBeTruthy()
  fireEvent.click(within(question).getByRole('button', { name: 'Delete' }))
}

const deletes = () => fake().requests.filter((request) => request.method === 'DELETE')

describe('deleting a saved document', { timeout: 20_000 }, () => {
  it.each([
    { document: 'pro-forma invoice', route: 'DELETE /sales/invoices/:id', save: () => fake().documents.addInvoice({ customer: 'Bola' }, 0).code, left: () => fake().documents.invoices },
    { document: 'layaway', route: 'DELETE /layaways/:id', save: () => fake().documents.saveLayaway({ customerName: 'Bola', items: [] }, 0, null)?.code ?? '', left: () => fake().documents.layaways },
  ])('a $document deleted, its reply lost: read back as gone, said recorded, and not sent again', async ({ route, save, left }) => {
    const code = save()
    fake().setFault(route, { applyThenDrop: true })
    show()
    await remove(code)
    await screen.findByText(readAs(`No answer came back, but the service holds it. It was recorded. ${code} deleted successfully.`))
    expect(screen.queryByRole('alertdialog')).toBeNull()
    expect(left()).toEqual([])
    expect(deletes()).toHaveLength(1)
  })

  it('a delete lost on its way is held when the list is closed and opened again, and pressed again it deletes once', async () => {
    const code = fake().documents.addInvoice({ customer: 'Bola' }, 0).code
    fake().setFault('DELETE /sales/invoices/:id', { drop: true })
    const reopen = show()
    await remove(code)
    await screen.findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
    reopen()
    await remove(code)
    await screen.findByText(readAs(`${code} deleted successfully.`))
    expect(fake().documents.invoices).toEqual([])
    expect(deletes()).toHaveLength(2)
  })

  it('a delete held without an answer holds that document only: another goes at once, and the held one still offers its Retry', async () => {
    const first = fake().documents.addInvoice({ customer: 'Bola' }, 0).code
    const second = fake().documents.addInvoice({ customer: 'Tunde' }, 0).code
    fake().setFault('DELETE /sales/invoices/:id', { drop: true })
    show()
    await remove(first)
    await screen.findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
    fireEvent.click(within(screen.getByRole('alertdialog', { name: 'Delete Invoice' })).getByRole('button', { name: 'Cancel' }))
    await remove(second)
    await screen.findByText(readAs(`${second} deleted successfully.`))
    expect(fake().documents.invoices.map((invoice) => invoice.code)).toEqual([first])
    const entry = (await screen.findByText(first)).closest('li') as HTMLElement
    fireEvent.click(within(entry).getByRole('button', { name: 'Delete' }))
    const held = await screen.findByRole('alertdialog', { name: 'Delete Invoice' })
    await within(held).findByText('Not confirmed')
    fireEvent.click(within(held).getByRole('button', { name: 'Retry' }))
    await screen.findByText(readAs(`${first} deleted successfully.`))
    expect(fake().documents.invoices).toEqual([])
    expect(deletes()).toHaveLength(3)
  })
})
