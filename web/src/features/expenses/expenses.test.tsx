import { useState } from 'react'
import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { http, HttpResponse } from 'msw'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter } from 'react-router-dom'
import { SettingsContext, type SettingsContextValue } from '../../platform/settings/useSettings.ts'
import { approvalData, approvalRoutes } from '../../shared/approvals/fakeRoutes.ts'
import { cutOnce, envelope, type OnceCut } from '../../test/fakeRoute.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { ToastList } from '../../test/ToastList.tsx'
import { ExpenseApprovalDialog } from './ExpenseApprovalDialog.tsx'
import { CategoriesTab } from './CategoriesTab.tsx'
import { ConsumableDialog } from './ConsumableDialog.tsx'
import { EditExpenseDialog } from './EditExpenseDialog.tsx'
import { ExpenseService, type ExpenseVoucher } from './expenseService.ts'
import { NewExpenseDialog } from './NewExpenseDialog.tsx'
import { ExpenseLinesEditor } from './ExpenseLinesEditor.tsx'
import { ExpensesTab } from './ExpensesTab.tsx'
import { expenseData, expenseRoutes } from './fakeRoutes.ts'
import { readAs } from '../../test/isolation.ts'

serveFakeService()

const settings = { formatCurrency: (amount: number) => `₦${amount.toFixed(2)}` } as unknown as SettingsContextValue

const shown = (node: React.ReactNode) =>
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <SettingsContext.Provider value={settings}>
        <MemoryRouter>{node}</MemoryRouter>
      </SettingsContext.Provider>
    </QueryClientProvider>,
  )

describe('expense categories', () => {
  it('lists the categories with their type and naira amounts', async () => {
    service.use(fakeRoutes(expenseRoutes, expenseData()))
    await expect(ExpenseService.getCategories()).resolves.toHaveLength(3)
    shown(<CategoriesTab />)
    expect(await screen.findByText('Office rent')).toBeTruthy()
    expect(screen.getByText('Prepaid')).toBeTruthy()
    expect(screen.getByText('₦45,000.00')).toBeTruthy()
  })
})

const held = (payload: string): ExpenseVoucher =>
  ({ journalId: 900, approvalSessionId: 's-9', payload, enteredBy: 'Bode Cashier', staff: '', isPendingApproval: true }) as ExpenseVoucher

describe('the review of a held expense', () => {
  it('shows the request with category names and its total', async () => {
    shown(<ExpenseApprovalDialog voucher={held('{"date":"2025-01-10","remarks":"Tyres","items":[{"itemId":1,"cost":500,"quantity":2},{"itemId":9,"cost":300}]}')} categories={expenseData().categories} onClose={() => undefined} />)
    const dialog = await screen.findByRole('dialog', { name: 'Review Expense Request' })
    expect(within(dialog).getByText('Diesel')).toBeTruthy()
    expect(within(dialog).getByText('Item #9')).toBeTruthy()
    expect(within(dialog).getByText('₦1300.00')).toBeTruthy()
  })

  it('shows the failure text, not a crash, for a request it cannot read, and offers no approval', async () => {
    shown(<ExpenseApprovalDialog voucher={held('{broken')} categories={[]} onClose={() => undefined} />)
    const dialog = await screen.findByRole('dialog', { name: 'Review Expense Request' })
    expect(within(dialog).getByText('Failed to process approval.')).toBeTruthy()
    expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Approve' }).disabled).toBe(true)
  })

  // The commit's reply lost after it posted the expense, or the commit lost on
  // its way; the resolve's reply lost after it approved the session.
  it.each<{ route: string; cut: OnceCut; told: string | null; retried: boolean }>([
    { route: 'POST /expenses/pending/:sessionId/commit', cut: 'applied, then cut', told: 'No answer came back, but the service holds it. It was recorded.', retried: false },
    { route: 'POST /expenses/pending/:sessionId/commit', cut: 'cut before the service', told: null, retried: true },
    { route: 'POST /approvals/:id/resolve', cut: 'applied, then cut', told: null, retried: true },
  ])('an approval whose $route was $cut: read back, and committed once, the session resolved once', async ({ route, cut, told, retried }) => {
    const approvals = approvalData()
    approvals.approvalSessions.push({ sessionId: 's-9', actionType: 8, payload: '{}', requestedByName: 'Bode Cashier', createdOn: '', expiresOn: '', status: 0, approvedBy: null, approvedByName: null })
    const expenses = expenseData()
    const today = new Date().toISOString().slice(0, 10)
    expenses.expenses.push({ journalId: 900, body: { date: `${today}T00:00:00`, items: [] }, approved: false, sessionId: 's-9' })
    const resolves: string[] = []
    const countedResolve = approvalRoutes.map((entry) =>
      entry.path === '/approvals/:id/resolve' ? { ...entry, answer: (...args: Parameters<typeof entry.answer>) => (resolves.push(args[1].params.id), entry.answer(...args)) } : entry,
    )
    service.use(fakeRoutes(cutOnce(expenseRoutes, route, cut), expenses), fakeRoutes(cutOnce(countedResolve, route, cut), approvals))
    let closed = 0
    const review = <ExpenseApprovalDialog voucher={{ ...held('{"items":[]}'), date: today }} categories={[]} onClose={() => { closed += 1 }} />
    const view = shown(<>{review}<ToastList /></>)
    const dialog = await screen.findByRole('dialog', { name: 'Review Expense Request' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Approve' }))
    if (retried) {
      await within(dialog).findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
      expect(expenses.commits).toEqual([])
      // Closed and opened again, the commit is still held.
      fireEvent.click(within(dialog).getByRole('button', { name: 'Close' }))
      view.rerender(<QueryClientProvider client={new QueryClient()}><SettingsContext.Provider value={settings}><MemoryRouter><ToastList /></MemoryRouter></SettingsContext.Provider></QueryClientProvider>)
      view.rerender(<QueryClientProvider client={new QueryClient()}><SettingsContext.Provider value={settings}><MemoryRouter>{review}<ToastList /></MemoryRouter></SettingsContext.Provider></QueryClientProvider>)
      const again = await screen.findByRole('dialog', { name: 'Review Expense Request' })
      await within(again).findByText('Not confirmed')
      fireEvent.click(within(again).getByRole('button', { name: 'Retry' }))
    }
    await waitFor(() => { expect(closed).toBe(retried ? 2 : 1) })
    if (told !== null) expect(within(screen.getByRole('list', { name: 'toasts', hidden: true })).getByText(told)).toBeTruthy()
    expect(resolves).toEqual(['s-9'])
    expect(expenses.commits).toEqual(['s-9'])
  })

  it('a rejection whose reply was lost is read back as recorded and sent once', async () => {
    const approvals = approvalData()
    approvals.approvalSessions.push({ sessionId: 's-9', actionType: 8, payload: '{}', requestedByName: 'Bode Cashier', createdOn: '', expiresOn: '', status: 0, approvedBy: null, approvedByName: null })
    const resolves: unknown[] = []
    const countedResolve = approvalRoutes.map((entry) =>
      entry.path === '/approvals/:id/resolve' ? { ...entry, answer: (...args: Parameters<typeof entry.answer>) => (resolves.push(args[1].body.approved), entry.answer(...args)) } : entry,
    )
    service.use(fakeRoutes(expenseRoutes, expenseData()), fakeRoutes(cutOnce(countedResolve, 'POST /approvals/:id/resolve', 'applied, then cut'), approvals))
    let closed = 0
    shown(<><ExpenseApprovalDialog voucher={held('{"items":[]}')} categories={[]} onClose={() => { closed += 1 }} /><ToastList /></>)
    const recorded = () => within(screen.getByRole('list', { name: 'toasts', hidden: true })).queryAllByText('No answer came back, but the service holds it. It was recorded.').length
    const before = recorded()
    fireEvent.click(within(await screen.findByRole('dialog', { name: 'Review Expense Request' })).getByRole('button', { name: 'Reject' }))
    await waitFor(() => { expect(closed).toBe(1) })
    expect(recorded()).toBe(before + 1)
    expect(resolves).toEqual([false])
    expect(approvals.approvalSessions[0].status).toBe(2)
  })

  it("a refused approval shows the service's reason", async () => {
    const approvals = approvalData()
    const refusing = approvalRoutes.map((route) => (route.path === '/approvals/:id/resolve' ? { ...route, answer: () => ({ status: 409, body: { title: 'This request has expired.' } }) } : route))
    service.use(fakeRoutes(expenseRoutes, expenseData()), fakeRoutes(refusing, approvals))
    shown(<ExpenseApprovalDialog voucher={held('{"items":[]}')} categories={[]} onClose={() => undefined} />)
    const dialog = await screen.findByRole('dialog', { name: 'Review Expense Request' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Reject' }))
    expect(await within(dialog).findByText('This request has expired.')).toBeTruthy()
  })
})

describe('the vendor an expense is paid to', () => {
  it('"New Transactor" makes one on the spot, and the expense goes to it', async () => {
    const data = expenseData()
    const made: unknown[] = []
    service.use(
      fakeRoutes(expenseRoutes, data),
      http.post(at('/suppliers'), async ({ request }) => {
        made.push(await request.json())
        return HttpResponse.json({ success: true, data: { id: 77, fullName: 'Lagos Mills' } })
      }),
    )
    const lookups = { expenseAccounts: [{ id: 60, name: 'Fuel and power' }], assetAccounts: [], paymentAccounts: [], staff: [], vendors: [{ id: 19, name: 'Bayo Stores' }], outlets: [{ id: 1, name: 'Harbour' }] }
    shown(<NewExpenseDialog kind="general" lookups={lookups} categories={data.categories} onClose={() => undefined} />)
    const dialog = await screen.findByRole('dialog', { name: 'New General Expense' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'New Transactor' }))
    const maker = await screen.findByRole('dialog', { name: 'New Transactor' })
    fireEvent.change(within(maker).getByLabelText('Supplier Name', { exact: false }), { target: { value: 'Lagos Mills' } })
    fireEvent.click(within(maker).getByRole('button', { name: 'Save' }))
    await waitFor(() => { expect(within(dialog).getByLabelText<HTMLSelectElement>('Paid To').value).toBe('77') })
    expect(within(dialog).getByLabelText<HTMLSelectElement>('Paid To').selectedOptions[0].text).toBe('Lagos Mills')
    expect(made).toEqual([{ fullName: 'Lagos Mills', address: null, mobileNo: null, emailAddress: null, rep: null }])
    fireEvent.change(within(dialog).getByLabelText('Expense Account'), { target: { value: '60' } })
    fireEvent.change(within(dialog).getByLabelText('Category of line 1'), { target: { value: '1' } })
    fireEvent.change(within(dialog).getByLabelText('Cost of line 1'), { target: { value: '900' } })
    await waitFor(() => { expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Post Expense' }).disabled).toBe(false) })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Post Expense' }))
    await waitFor(() => { expect(data.expenses).toHaveLength(4) })
    expect(data.expenses.at(-1)?.body.transactorId).toBe(77)
  })
})

describe('the list of a user bound to a store', () => {
  it('keeps the outlet filter hidden after the period changes', async () => {
    const data = expenseData()
    data.userStoreId = 3
    service.use(fakeRoutes(expenseRoutes, data))
    shown(<ExpensesTab authoriser={false} />)
    expect(await screen.findByText('Main Outlet')).toBeTruthy()
    fireEvent.click(screen.getByRole('tab', { name: 'Details' }))
    expect(await screen.findByLabelText('Vendor')).toBeTruthy()
    expect(screen.queryByLabelText('Outlet')).toBeNull()
    fireEvent.change(screen.getByLabelText('From'), { target: { value: '2020-01-01T00:00' } })
    await waitFor(() => { expect(screen.getByLabelText('Vendor')).toBeTruthy() })
    expect(screen.queryByLabelText('Outlet')).toBeNull()
  })
})

describe('editing an expense', () => {
  it('keeps its stored lines, shows how it was paid, and saves date, vendor, remarks and lines', async () => {
    const data = expenseData()
    service.use(fakeRoutes(expenseRoutes, data))
    const journal = await ExpenseService.getJournalDetail(501)
    const lookups = { expenseAccounts: [], assetAccounts: [], paymentAccounts: [], outlets: [], staff: [], vendors: [{ id: 19, name: 'Bayo Stores' }] }
    let closed = false
    shown(<EditExpenseDialog journal={journal} lookups={lookups} categories={data.categories} onClose={() => { closed = true }} />)
    const dialog = await screen.findByRole('dialog', { name: 'Edit Expense EXP-20261202-1204' })
    expect(within(dialog).getByText('Cash')).toBeTruthy()
    expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Remove line 1' }).disabled).toBe(true)
    expect(within(dialog).getByLabelText<HTMLSelectElement>('Paid To').value).toBe('19')
    fireEvent.change(within(dialog).getByLabelText('Remarks'), { target: { value: 'Generator diesel, corrected' } })
    fireEvent.change(within(dialog).getByLabelText('Cost of line 1'), { target: { value: '14000' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save Changes' }))
    await waitFor(() => { expect(closed).toBe(true) })
    expect(data.expenses.find((entry) => entry.journalId === 501)?.body).toEqual(expect.objectContaining({ remarks: 'Generator diesel, corrected', transactorId: 19, items: [{ expenseId: 1, itemId: 1, cost: 14000, quantity: 3, stockId: null }] }))
  })
})

describe('recording consumable use', () => {
  it('finds the store\'s products as typed, adds one once, and starts afresh when the store changes', async () => {
    const stores = [{ method: 'GET' as const, path: '/stores', answer: () => envelope([{ id: 1, description: 'Main Store' }, { id: 2, description: 'Front Shop' }]) }]
    service.use(fakeRoutes(expenseRoutes, expenseData()), fakeRoutes(stores, {}))
    const lookups = { expenseAccounts: [], assetAccounts: [], paymentAccounts: [], staff: [], vendors: [], outlets: [{ id: 1, name: 'Harbour' }] }
    shown(<ConsumableDialog lookups={lookups} categories={expenseData().categories} onClose={() => undefined} onRecorded={() => undefined} />)
    const dialog = await screen.findByRole('dialog', { name: 'Record Consumable Use' })
    await waitFor(() => { expect(within(dialog).getByLabelText<HTMLSelectElement>('Store').value).toBe('1') })
    fireEvent.change(within(dialog).getByLabelText('Find product'), { target: { value: 'b' } })
    const bleach = await within(dialog).findByRole('button', { name: /Bleach 5L/ })
    expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: /Bin liners/ }).disabled).toBe(true)
    fireEvent.click(bleach)
    expect(within(dialog).getByLabelText<HTMLInputElement>(readAs('Quantity of Bleach 5L')).value).toBe('1')
    expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: /^Bleach 5L/ }).disabled).toBe(true)
    fireEvent.change(within(dialog).getByLabelText('Store'), { target: { value: '2' } })
    expect(within(dialog).getByText('No products added yet.')).toBeTruthy()
    fireEvent.click(within(dialog).getByRole('button', { name: 'Record Use' }))
    expect(within(dialog).getByText('Add at least one product with a quantity.')).toBeTruthy()
  })
})

describe('a general expense of consumable items', () => {
  const lookups = { expenseAccounts: [{ id: 60, name: 'Fuel and power' }], assetAccounts: [], paymentAccounts: [], staff: [], vendors: [], outlets: [{ id: 1, name: 'Harbour' }] }
  const open = async () => {
    const dialog = await screen.findByRole('dialog', { name: 'New General Expense' })
    fireEvent.change(within(dialog).getByLabelText('Expense Account'), { target: { value: '60' } })
    fireEvent.change(within(dialog).getByLabelText('Category of line 1'), { target: { value: '5' } })
    return dialog
  }

  it("asks for one of the category's products, fills its cost, and sends its stock", async () => {
    const data = expenseData()
    service.use(fakeRoutes(expenseRoutes, data))
    shown(<NewExpenseDialog kind="general" lookups={lookups} categories={data.categories} onClose={() => undefined} />)
    const dialog = await open()
    // Nothing goes before the category's products are known.
    expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Post Expense' }).disabled).toBe(true)
    const product = await within(dialog).findByLabelText<HTMLSelectElement>('Product of line 1')
    expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Post Expense' }).disabled).toBe(false)
    expect([...product.options].map((option) => option.text)).toEqual(['Select…', 'Bleach 5L', 'Bin liners (roll)'])
    fireEvent.change(product, { target: { value: '801' } })
    expect(within(dialog).getByLabelText<HTMLInputElement>('Cost of line 1').value).toBe('3500')
    fireEvent.change(product, { target: { value: '' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Post Expense' }))
    expect(await within(dialog).findByText('Select a product for consumable items.')).toBeTruthy()
    expect(data.expenses).toHaveLength(3)
    fireEvent.change(product, { target: { value: '801' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Post Expense' }))
    await waitFor(() => { expect(data.expenses).toHaveLength(4) })
    expect(data.expenses.at(-1)?.body.items).toEqual([{ expenseId: 0, itemId: 5, cost: 3500, quantity: 1, stockId: 801 }])
  })

  it('drops the product when the line changes category', async () => {
    service.use(fakeRoutes(expenseRoutes, expenseData()))
    shown(<NewExpenseDialog kind="general" lookups={lookups} categories={expenseData().categories} onClose={() => undefined} />)
    const dialog = await open()
    fireEvent.change(await within(dialog).findByLabelText('Product of line 1'), { target: { value: '801' } })
    fireEvent.change(within(dialog).getByLabelText('Category of line 1'), { target: { value: '1' } })
    expect(within(dialog).queryByLabelText('Product of line 1')).toBeNull()
    fireEvent.change(within(dialog).getByLabelText('Category of line 1'), { target: { value: '5' } })
    expect(within(dialog).getByLabelText<HTMLSelectElement>('Product of line 1').value).toBe('')
  })

  it("asks for no product when the category's products cannot be read", async () => {
    const data = expenseData()
    const failing = expenseRoutes.map((route) => (route.path === '/expenses/categories/:id/products' ? { ...route, answer: () => ({ status: 500, body: {} }) } : route))
    service.use(fakeRoutes(failing, data))
    shown(<NewExpenseDialog kind="general" lookups={lookups} categories={data.categories} onClose={() => undefined} />)
    const dialog = await open()
    fireEvent.change(within(dialog).getByLabelText('Cost of line 1'), { target: { value: '900' } })
    await waitFor(() => { expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Post Expense' }).disabled).toBe(false) })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Post Expense' }))
    await waitFor(() => { expect(data.expenses).toHaveLength(4) })
    expect(within(dialog).queryByLabelText('Product of line 1')).toBeNull()
    expect(data.expenses.at(-1)?.body.items).toEqual([{ expenseId: 0, itemId: 5, cost: 900, quantity: 1, stockId: null }])
  })
})

describe('a new expense whose reply was lost', () => {
  const lookups = { expenseAccounts: [{ id: 60, name: 'Fuel and power' }], assetAccounts: [], paymentAccounts: [], staff: [], vendors: [], outlets: [{ id: 1, name: 'Harbour' }] }

  // The expenses page's button and its dialog, opened and closed as the page does.
  function ExpensesPage({ categories }: { categories: ReturnType<typeof expenseData>['categories'] }) {
    const [open, setOpen] = useState(false)
    return (
      <>
        <button type="button" onClick={() => { setOpen(true) }}>
          General Expense
        </button>
        {open && <NewExpenseDialog kind="general" lookups={lookups} categories={categories} onClose={() => { setOpen(false) }} />}
      </>
    )
  }

  // The service knows an expense by no key: the first send never reached it, so
  // reading back finds nothing, and the entry stays, locked, through closing.
  it('stays through closing the dialog: opened again it shows that entry, and its retry books 12,500 once', async () => {
    const data = expenseData()
    service.use(fakeRoutes(cutOnce(expenseRoutes, 'POST /expenses', 'cut before the service'), data))
    shown(<ExpensesPage categories={data.categories} />)
    const before = data.expenses.length
    fireEvent.click(screen.getByRole('button', { name: 'General Expense' }))
    let dialog = await screen.findByRole('dialog', { name: 'New General Expense' })
    fireEvent.change(within(dialog).getByLabelText('Expense Account'), { target: { value: '60' } })
    fireEvent.change(within(dialog).getByLabelText('Category of line 1'), { target: { value: '1' } })
    fireEvent.change(within(dialog).getByLabelText('Cost of line 1'), { target: { value: '12500' } })
    await waitFor(() => { expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Post Expense' }).disabled).toBe(false) })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Post Expense' }))
    await within(dialog).findByText('Not confirmed')
    expect(dialog.textContent).not.toContain('will not record it twice')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Cancel' }))
    await waitFor(() => { expect(screen.queryByRole('dialog')).toBeNull() })
    expect(data.expenses).toHaveLength(before)

    fireEvent.click(screen.getByRole('button', { name: 'General Expense' }))
    dialog = await screen.findByRole('dialog', { name: 'New General Expense' })
    const cost = within(dialog).getByLabelText<HTMLInputElement>('Cost of line 1')
    expect(cost.value).toBe('12500')
    expect(cost.disabled).toBe(true)
    within(dialog).getByText('Not confirmed')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }))
    await waitFor(() => { expect(screen.queryByRole('dialog')).toBeNull() })
    expect(data.expenses.slice(before).map((expense) => expense.body.items)).toEqual([[expect.objectContaining({ itemId: 1, cost: 12500 })]])
  })
})

describe('the lines of a held request', () => {
  it('keep a product the list no longer holds, shown by its stock', () => {
    const bleach = { stockId: 801, productId: 41, name: 'Bleach 5L', available: 12, cost: 3500, categoryId: 5 }
    shown(<ExpenseLinesEditor lines={[{ key: 1, itemId: '5', cost: '3500', quantity: '1', stockId: 999 }]} categories={expenseData().categories} linked={new Map([[5, [bleach]]])} locked={false} money={String} onChange={() => undefined} />)
    const product = screen.getByLabelText<HTMLSelectElement>('Product of line 1')
    expect(product.value).toBe('999')
    expect([...product.options].map((option) => option.text)).toEqual(['Select…', 'Product #999', 'Bleach 5L'])
  })
})

// An expense and a consumable use are known to the service by no key: after no
// answer the page reads the day's vouchers back before anything goes again.
describe('an expense or a consumable use without an answer', () => {
  const Recorded = 'No answer came back, but the service holds it. It was recorded.'
  const NotRecorded = 'No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.'
  const lookups = { expenseAccounts: [{ id: 60, name: 'Fuel and power' }], assetAccounts: [], paymentAccounts: [], staff: [], vendors: [], outlets: [{ id: 1, name: 'Harbour' }] }
  const stores = [{ method: 'GET' as const, path: '/stores', answer: () => envelope([{ id: 1, description: 'Main Store' }]) }]
  const fillExpense = async (dialog: HTMLElement) => {
    fireEvent.change(within(dialog).getByLabelText('Expense Account'), { target: { value: '60' } })
    fireEvent.change(within(dialog).getByLabelText('Remarks'), { target: { value: 'Generator service' } })
    fireEvent.change(within(dialog).getByLabelText('Category of line 1'), { target: { value: '1' } })
    fireEvent.change(within(dialog).getByLabelText('Cost of line 1'), { target: { value: '12500' } })
    fireEvent.change(within(dialog).getByLabelText('Quantity of line 1'), { target: { value: '2' } })
    await waitFor(() => { expect(within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Post Expense' }).disabled).toBe(false) })
  }
  const fillUse = async (dialog: HTMLElement) => {
    await waitFor(() => { expect(within(dialog).getByLabelText<HTMLSelectElement>('Store').value).toBe('1') })
    fireEvent.change(within(dialog).getByLabelText('Remarks'), { target: { value: 'Cleaning' } })
    fireEvent.change(within(dialog).getByLabelText('Find product'), { target: { value: 'b' } })
    fireEvent.click(await within(dialog).findByRole('button', { name: /Bleach 5L/ }))
    fireEvent.change(within(dialog).getByLabelText(readAs('Quantity of Bleach 5L')), { target: { value: '2' } })
  }

  const cases: { write: string; cut: OnceCut }[] = [
    { write: 'expense', cut: 'applied, then cut' },
    { write: 'expense', cut: 'cut before the service' },
    { write: 'consumable use', cut: 'applied, then cut' },
    { write: 'consumable use', cut: 'cut before the service' },
  ]
  // Applied: the read back finds it, the dialog closes and says it was recorded.
  // Not applied: the read back finds nothing, and Retry sends it.
  it.each(cases)('$write, $cut: says so, and the next step ends with one record', async ({ write, cut }) => {
    const data = expenseData()
    const expenses = data.expenses.length
    const uses = data.consumableUses.length
    const expense = write === 'expense'
    service.use(fakeRoutes(cutOnce(expenseRoutes, expense ? 'POST /expenses' : 'POST /expenses/consumable', cut), data), fakeRoutes(stores, {}))
    let done = false
    shown(
      <>
        {expense ? (
          <NewExpenseDialog kind="general" lookups={lookups} categories={data.categories} onClose={() => (done = true)} />
        ) : (
          <ConsumableDialog lookups={lookups} categories={data.categories} onClose={() => undefined} onRecorded={() => (done = true)} />
        )}
        <ToastList />
      </>,
    )
    const dialog = await screen.findByRole('dialog', { name: expense ? 'New General Expense' : 'Record Consumable Use' })
    await (expense ? fillExpense(dialog) : fillUse(dialog))
    const submit = expense ? 'Post Expense' : 'Record Use'
    // An earlier case's toast may still be showing.
    const recordedBefore = screen.queryAllByText(Recorded).length
    fireEvent.click(within(dialog).getByRole('button', { name: submit }))

    if (cut === 'cut before the service') {
      await within(dialog).findByText(NotRecorded)
      expect(dialog.textContent).not.toContain('will not record it twice')
      // Retry reads back, finds nothing and sends it again.
      fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }))
    } else await waitFor(() => { expect(screen.queryAllByText(Recorded)).toHaveLength(recordedBefore + 1) })
    await waitFor(() => { expect(done).toBe(true) })
    expect(data.expenses).toHaveLength(expenses + (expense ? 1 : 0))
    expect(data.consumableUses).toHaveLength(uses + (expense ? 0 : 1))
    const held = expense ? data.expenses.at(-1)?.body : data.consumableUses.at(-1)?.body
    expect(held).toEqual(expect.objectContaining(expense ? { remarks: 'Generator service', items: [{ expenseId: 0, itemId: 1, cost: 12500, quantity: 2, stockId: null }] } : { remarks: 'Cleaning', storeId: 1 }))
  })
})
