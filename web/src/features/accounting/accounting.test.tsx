import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { AccountingPages, permittedTab } from './accountingPages.ts'
import { isEditableAccount, nextChequeStages } from './accountRules.ts'
import { AccountingScreen } from './AccountingScreen.tsx'
import { entryProblem, entryRequest, newEntryValues } from './entryForm.ts'
import { accountingData, accountingRoutes, type AccountingData } from './fakeRoutes.ts'

serveFakeService()

const none = Object.fromEntries(['accounts', 'bank', 'bankPayments', 'cheques', 'journal', 'payments', 'tax', 'loans', 'authorize', 'reconcile'].map((name) => [name, false])) as Record<
  'accounts' | 'bank' | 'bankPayments' | 'cheques' | 'journal' | 'payments' | 'tax' | 'loans' | 'authorize' | 'reconcile',
  boolean
>

function mount(data: AccountingData, page: Parameters<typeof AccountingScreen>[0]['page']) {
  service.use(fakeRoutes(accountingRoutes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  return render(
    <QueryClientProvider client={client}>
      <AccountingScreen page={page} />
    </QueryClientProvider>,
  )
}

const journal = (journalId: number) => ({ journalId, receiptNo: '', date: '2026-12-16', remarks: `Rent ${String(journalId)}`, debit: 500, credit: 500, reversed: false, reconciled: false })

// The screen tests make several round trips; a machine busy with other work needs the room.
describe('accounting pages', { timeout: 20_000 }, () => {
  it.each([
    { open: null, granted: { bank: true }, tab: 'bank' },
    { open: 'bank' as const, granted: { accounts: true, bank: true }, tab: 'bank' },
    { open: 'bank' as const, granted: { accounts: true }, tab: 'accounts' },
    { open: null, granted: {}, tab: null },
  ])('opening $open with $granted shows $tab', ({ open, granted, tab }) => {
    expect(permittedTab(AccountingPages.accounts, open, { ...none, ...granted })).toBe(tab)
  })

  it('locks the accounts up to id 20', () => {
    expect([1, 20, 21, 400].map(isEditableAccount)).toEqual([false, false, true, true])
  })

  it('draws the requestId when the form opens and puts it in every write', () => {
    const values = newEntryValues({ journalId: 9001, remarks: 'wrong amount' }, new Date('2026-12-16T23:30:00Z'))
    expect(values).toMatchObject({ date: '2026-12-16', firstDueDate: '2026-12-16', direction: 1, method: 2, months: 12, annualRate: 0, customerId: 0 })
    expect(values.requestId).not.toBe(newEntryValues().requestId)
    expect(entryRequest('reverse', values)).toEqual({ method: 'POST', path: '/accounting/journals/9001/reverse', body: { requestId: values.requestId, date: '2026-12-16', remarks: 'wrong amount' } })
    expect(entryRequest('posting', { ...values, amount: '250' }).body).toMatchObject({ requestId: values.requestId, kind: 'Journal', amount: 250 })
    expect(entryRequest('account', { ...values, accountId: 21, description: 'Bank', nominalId: '1', typeId: '2' })).toMatchObject({ method: 'PUT', path: '/accounting/accounts/21', body: { requestId: values.requestId, nominalId: 1, typeId: 2 } })
  })

  it('shows only the permission message without any capability of the page', async () => {
    mount({ ...accountingData(), capabilities: { ...none, payments: true } }, 'accounts')
    await screen.findByText('You do not have permission to use this page.')
  })

  it('offers no edit on account 20 and one on account 21', async () => {
    mount(accountingData(), 'accounts')
    const row = (name: string) => screen.getByText(name).closest('tr') as HTMLElement
    await screen.findByText('Office Rent')
    expect(within(row('Sales')).queryByRole('button', { name: 'Edit account' })).toBeNull()
    expect(within(row('Harbour Bank')).getByRole('button', { name: 'Edit account' })).toBeTruthy()
  })

  it('offers the remittance only while the tax is outstanding, and posts it once', async () => {
    const data = accountingData()
    mount(data, 'tax')
    fireEvent.click(await screen.findByRole('button', { name: 'Calculate' }))
    await screen.findByText('Outstanding')
    fireEvent.click(screen.getByRole('button', { name: 'Remit tax' }))
    await screen.findByText('Tax remittance posted.')
    await screen.findByText('Remitted')
    expect(screen.queryByRole('button', { name: 'Remit tax' })).toBeNull()
    expect(data.writes).toEqual([expect.objectContaining({ remarks: `Sales tax for ${new Date().toISOString().slice(0, 7)}`, mode: 0 })])
  })

  it('remits only the month whose figures are shown, and nothing after a calculation failed', async () => {
    const data = { ...accountingData(), failingTaxMonths: ['2026-03'] }
    mount(data, 'tax')
    const month = await screen.findByLabelText('Month')
    fireEvent.change(month, { target: { value: '2026-02' } })
    fireEvent.click(screen.getByRole('button', { name: 'Calculate' }))
    await screen.findByText('Outstanding')
    // A month typed since is not what the figures show.
    fireEvent.change(month, { target: { value: '2026-04' } })
    expect(screen.queryByRole('button', { name: 'Remit tax' })).toBeNull()
    fireEvent.change(month, { target: { value: '2026-03' } })
    fireEvent.click(screen.getByRole('button', { name: 'Calculate' }))
    await screen.findByText('The tax schedule could not be calculated.')
    expect(screen.queryByText('Outstanding')).toBeNull()
    expect(screen.queryByRole('button', { name: 'Remit tax' })).toBeNull()
    fireEvent.change(month, { target: { value: '2026-02' } })
    fireEvent.click(screen.getByRole('button', { name: 'Calculate' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Remit tax' }))
    await screen.findByText('Tax remittance posted.')
    expect(data.writes).toEqual([expect.objectContaining({ month: '2026-02', remarks: 'Sales tax for 2026-02' })])
  })

  it.each([
    { page: 'accounts' as const, column: 'Nominal ledger', order: ['Cash', 'Harbour Bank', 'Coastline Savings', 'Office Rent', 'Harbour Loan', 'Sales'] },
    { page: 'accounts' as const, column: 'Type', order: ['Harbour Bank', 'Coastline Savings', 'Cash', 'Sales', 'Office Rent', 'Harbour Loan'] },
    { page: 'bankPayments' as const, tab: 'Cheques', column: 'Status', order: ['CHQ-4', 'CHQ-3', 'CHQ-2', 'CHQ-1'] },
  ])('$page sorts "$column" by the text it shows', async ({ page, tab, column, order }) => {
    const data = accountingData()
    data.cheques.push(...[0, 1, 2, 3].map((stage) => cheque(stage + 1, stage)))
    mount(data, page)
    if (tab) fireEvent.click(await screen.findByRole('tab', { name: tab }))
    fireEvent.click(await screen.findByRole('button', { name: new RegExp(`^${column}`) }))
    await waitFor(() => {
      const firsts = screen.getAllByRole('row').slice(1).map((row) => within(row).getAllByRole('cell')[0].textContent)
      expect(firsts.map((text) => order.find((name) => text.startsWith(name)))).toEqual(order)
    })
  })

  it('reloads the list on a 409; the refusal ends the requestId, so trying again sends a new one', async () => {
    const data = { ...accountingData(), journals: [journal(9001)], conflictNext: true }
    mount(data, 'payments')
    fireEvent.click(await screen.findByRole('button', { name: 'Reverse payment' }))
    const dialog = await screen.findByRole('dialog', { name: 'Reverse payment' })
    data.journals.push(journal(9002))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Confirm and save' }))
    await within(dialog).findByText('This entry was changed by someone else. The list has been reloaded.')
    await screen.findByText('Rent 9002')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Confirm and save' }))
    await waitFor(() => {
      expect(screen.queryByRole('dialog')).toBeNull()
    })
    expect(data.writes).toHaveLength(1)
    expect(data.seen).toHaveLength(2)
    expect(data.seen[1]).not.toBe(data.seen[0])
    expect(data.journals.find((entry) => entry.journalId === 9001)?.reversed).toBe(true)
  })

  it.each([
    { current: 0, authorize: true, next: ['Lodged'] },
    { current: 1, authorize: true, next: ['Cleared', 'Bounced'] },
    { current: 1, authorize: false, next: ['Bounced'] },
    { current: 2, authorize: true, next: [] },
    { current: 9, authorize: true, next: [] },
  ])('a cheque at stage $current (authorise: $authorize) may move to $next', ({ current, authorize, next }) => {
    const stages = [
      { value: 0, name: 'Received', allowedNextStages: [1], requiresPaymentAuthorization: false },
      { value: 1, name: 'Lodged', allowedNextStages: [2, 3], requiresPaymentAuthorization: false },
      { value: 2, name: 'Cleared', allowedNextStages: [], requiresPaymentAuthorization: true },
      { value: 3, name: 'Bounced', allowedNextStages: [], requiresPaymentAuthorization: false },
    ]
    expect(nextChequeStages(stages, current, authorize).map((stage) => stage.name)).toEqual(next)
  })
})

type Step = [label: string, value: string] | { search: string; pick: string }

// Sets a field by its label: a select by the visible text of its option.
function fill(dialog: HTMLElement, step: Step): Promise<void> | undefined {
  if (!Array.isArray(step)) {
    fireEvent.change(within(dialog).getByLabelText('Find customer / supplier'), { target: { value: step.search } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Search' }))
    return within(dialog)
      .findByRole<HTMLOptionElement>('option', { name: step.pick })
      .then((option) => {
        fireEvent.change(within(dialog).getByLabelText('Customer / supplier'), { target: { value: option.value } })
      })
  }
  const [label, value] = step
  const field = within(dialog).getByLabelText(label)
  if (field instanceof HTMLSelectElement) {
    const option = within(field).getByRole<HTMLOptionElement>('option', { name: value })
    fireEvent.change(field, { target: { value: option.value } })
  } else fireEvent.change(field, { target: { value } })
  return undefined
}

const loan = (journalId: number) => ({
  journalId,
  principal: 1200,
  outstanding: 1100,
  reversed: false,
  schedule: [
    { number: 1, dueDate: '2027-01-16', principal: 100, interest: 10, total: 110, remainingPrincipal: 1100 },
    { number: 2, dueDate: '2027-02-16', principal: 100, interest: 10, total: 110, remainingPrincipal: 1000 },
  ],
  repayments: [{ id: 1, journalId: 9150, reversed: true, principal: 100, interest: 10 }],
})

const cheque = (id: number, stage: number) => ({ id, number: `CHQ-${String(id)}`, direction: 1, amount: 1500, stage })

describe('the entry dialogs', { timeout: 20_000 }, () => {
  it.each([
    {
      title: 'Add bank payment',
      page: 'bankPayments' as const,
      open: 'Add bank payment',
      steps: [{ search: 'bright', pick: 'Brightway Stores' }, ['Bank account', 'Harbour Bank'], ['Payment reference', 'TRF-1'], ['Paid by', 'J. Okafor'], ['Amount', '2500']] as Step[],
      body: { customerId: 301, bankAccountId: 21, reference: 'TRF-1', paidBy: 'J. Okafor', amount: 2500 },
      recorded: (data: AccountingData) => data.bankDeposits,
    },
    {
      title: 'Receive cheque',
      page: 'bankPayments' as const,
      tab: 'Cheques',
      open: 'Receive cheque',
      steps: [['Bank account', 'Harbour Bank'], ['Direction', 'Issued'], ['Cheque number', 'CHQ-9'], ['Issuing bank', 'North Bank'], ['Amount', '800'], ['Cheque date', '2026-12-20']] as Step[],
      body: { customerId: 0, bankAccountId: 21, direction: 2, number: 'CHQ-9', bank: 'North Bank', amount: 800, date: '2026-12-20' },
      recorded: (data: AccountingData) => data.cheques,
    },
    {
      title: 'Update cheque status',
      page: 'bankPayments' as const,
      tab: 'Cheques',
      open: 'Update status',
      prepare: (data: AccountingData) => {
        data.cheques.push(cheque(701, 1))
      },
      note: 'Clearing posts 1500.00 after bank confirmation.',
      steps: [['New status', 'Cleared']] as Step[],
      body: { stage: 2 },
      recorded: (data: AccountingData) => data.cheques.filter((entry) => entry.stage === 2),
    },
    {
      title: 'Record loan received',
      page: 'loans' as const,
      open: 'Record loan',
      steps: [
        { search: 'kes', pick: 'Kestrel Supplies' },
        ['Bank account', 'Harbour Bank'],
        ['Loan liability account', 'Harbour Loan'],
        ['Interest expense account', 'Office Rent'],
        ['Interest expense category', 'Loan interest'],
        ['Principal', '1200'],
        ['Annual interest rate (%)', '10'],
        ['Interest method', 'Flat'],
      ] as Step[],
      body: { customerId: 302, bankAccountId: 21, liabilityAccountId: 23, interestAccountId: 22, expenseItemId: 41, principal: 1200, annualRate: 10, months: 12, method: 1 },
      recorded: (data: AccountingData) => data.loans,
    },
    {
      title: 'Record loan repayment',
      page: 'loans' as const,
      open: 'Repay',
      prepare: (data: AccountingData) => {
        data.loans.push({ ...loan(9100), repayments: [] })
      },
      steps: [['Pay from bank', 'Harbour Bank'], ['Principal repayment', '100'], ['Interest expense', '10'], ['Reason / reference', 'January']] as Step[],
      body: { bankAccountId: 21, principal: 100, interest: 10, remarks: 'January' },
      recorded: (data: AccountingData) => data.loans.flatMap((entry) => entry.repayments),
    },
  ])('$title: a lost reply locks the entry, a retry sends the same requestId and leaves one record', async ({ page, tab, open, prepare, note, steps, body, title, recorded }) => {
    const data = accountingData()
    prepare?.(data)
    data.dropNext = true
    mount(data, page)
    if (tab) fireEvent.click(await screen.findByRole('tab', { name: tab }))
    fireEvent.click(await screen.findByRole('button', { name: open }))
    const dialog = await screen.findByRole('dialog', { name: title })
    if (note) within(dialog).getByText(note)
    for (const step of steps) await fill(dialog, step)
    fireEvent.click(within(dialog).getByRole('button', { name: 'Confirm and save' }))
    fireEvent.click(await within(dialog).findByRole('button', { name: 'Retry' }))
    await waitFor(() => {
      expect(screen.queryByRole('dialog')).toBeNull()
    }, { timeout: 5_000 })
    expect(data.writes).toEqual([expect.objectContaining(body)])
    // The repeat under the same requestId is answered by the service's keyed-write rule.
    expect(data.seen).toHaveLength(1)
    expect(recorded(data)).toHaveLength(1)
  })

  it('a posting without an answer stays through closing the dialog: opened again it shows that posting, and its retry leaves one record', async () => {
    const data = accountingData()
    data.dropNext = true
    mount(data, 'posting')
    fireEvent.click(await screen.findByRole('button', { name: 'New posting' }))
    let dialog = await screen.findByRole('dialog', { name: 'New account posting' })
    await fill(dialog, ['Debit account', 'Office Rent'])
    await fill(dialog, ['Credit account', 'Cash'])
    await fill(dialog, ['Amount', '750'])
    fireEvent.click(within(dialog).getByRole('button', { name: 'Confirm and save' }))
    await within(dialog).findByRole('button', { name: 'Retry' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Cancel' }))
    await waitFor(() => {
      expect(screen.queryByRole('dialog')).toBeNull()
    })

    fireEvent.click(screen.getByRole('button', { name: 'New posting' }))
    dialog = await screen.findByRole('dialog', { name: 'New account posting' })
    expect(within(dialog).getByLabelText<HTMLInputElement>('Amount').value).toBe('750')
    within(dialog).getByText('Not confirmed')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Confirm and save' }))
    await waitFor(() => {
      expect(screen.queryByRole('dialog')).toBeNull()
    }, { timeout: 5_000 })
    expect(data.writes).toEqual([expect.objectContaining({ kind: 'Journal', debitAccountId: '22', creditAccountId: '1', amount: 750 })])
  })

  it.each([
    { kind: 'bankPayment' as const, field: 'amount', value: '-50', problem: 'Amount must be a number of 0 or more in steps of 0.01.' },
    { kind: 'posting' as const, field: 'amount', value: '12.345', problem: 'Amount must be a number of 0 or more in steps of 0.01.' },
    { kind: 'cheque' as const, field: 'amount', value: '0.1', problem: null },
    { kind: 'loan' as const, field: 'annualRate', value: '-0.01', problem: 'Annual interest rate (%) must be a number of 0 or more in steps of 0.01.' },
    { kind: 'repayment' as const, field: 'interest', value: '1e-3', problem: 'Interest expense must be a number of 0 or more in steps of 0.01.' },
    { kind: 'repayment' as const, field: 'principal', value: '', problem: null },
    { kind: 'loan' as const, field: 'principal', value: '1200.50', problem: null },
  ])('$kind $field "$value" → $problem', ({ kind, field, value, problem }) => {
    expect(entryProblem(kind, { ...newEntryValues(), [field]: value })).toBe(problem)
  })

  it('refuses a bank payment of −50 in the form, before any request', async () => {
    const data = accountingData()
    mount(data, 'bankPayments')
    fireEvent.click(await screen.findByRole('button', { name: 'Add bank payment' }))
    const dialog = await screen.findByRole('dialog', { name: 'Add bank payment' })
    await fill(dialog, ['Bank account', 'Harbour Bank'])
    await fill(dialog, ['Amount', '-50'])
    fireEvent.click(within(dialog).getByRole('button', { name: 'Confirm and save' }))
    await within(dialog).findByText('Amount must be a number of 0 or more in steps of 0.01.')
    expect(data.seen).toEqual([])
  })

  it('keeps a dialog open with the service’s refusal; the next try goes under a new requestId', async () => {
    const data = accountingData()
    mount(data, 'bankPayments')
    fireEvent.click(await screen.findByRole('button', { name: 'Add bank payment' }))
    const dialog = await screen.findByRole('dialog', { name: 'Add bank payment' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Confirm and save' }))
    await within(dialog).findByText('Choose the bank account.')
    await fill(dialog, ['Bank account', 'Harbour Bank'])
    fireEvent.click(within(dialog).getByRole('button', { name: 'Confirm and save' }))
    await waitFor(() => {
      expect(screen.queryByRole('dialog')).toBeNull()
    })
    expect(data.seen).toHaveLength(2)
    expect(data.seen[1]).not.toBe(data.seen[0])
    expect(data.bankDeposits).toHaveLength(1)
  })

  it('offers a status change only where the cheque may move on, and shows its audit trail', async () => {
    const data = accountingData()
    data.cheques.push(cheque(701, 0), cheque(702, 2))
    data.audit[702] = [{ when: '2026-12-15 09:12', who: 'ada', action: 'Cleared', reference: 'BNK-77' }]
    mount(data, 'bankPayments')
    fireEvent.click(await screen.findByRole('tab', { name: 'Cheques' }))
    const row = async (number: string) => (await screen.findByText(number)).closest('tr') as HTMLElement
    expect(within(await row('CHQ-701')).getByRole('button', { name: 'Update status' })).toBeTruthy()
    expect(within(await row('CHQ-702')).queryByRole('button', { name: 'Update status' })).toBeNull()
    fireEvent.click(within(await row('CHQ-702')).getByRole('button', { name: 'View audit' }))
    const details = await screen.findByRole('dialog', { name: 'Accounting details' })
    const trail = await within(details).findByRole('table', { name: 'Audit trail' })
    expect(within(trail).getAllByRole('columnheader').map((cell) => cell.textContent)).toEqual(['When', 'Who', 'Action', 'Reference'])
    expect(within(trail).getAllByRole('cell').map((cell) => cell.textContent)).toEqual(['2026-12-15 09:12', 'ada', 'Cleared', 'BNK-77'])
  })

  it('shows a loan’s forecast and its actual repayments, and no repay on a reversed loan', async () => {
    const data = accountingData()
    data.loans.push(loan(9100), { ...loan(9200), reversed: true })
    mount(data, 'loans')
    const reversed = (await screen.findByText('#9200', { exact: false })).closest('tr') as HTMLElement
    expect(within(reversed).queryByRole('button', { name: 'Repay' })).toBeNull()
    const open = (await screen.findByText('#9100', { exact: false })).closest('tr') as HTMLElement
    fireEvent.click(within(open).getByRole('button', { name: 'View schedule' }))
    const details = await screen.findByRole('dialog', { name: 'Accounting details' })
    const forecast = within(details).getByRole('table', { name: 'Forecast — not posted payments' })
    expect(within(forecast).getAllByRole('columnheader').map((cell) => cell.textContent)).toEqual(['Due', 'Principal', 'Interest', 'Total', 'Remaining principal'])
    expect(within(forecast).getAllByRole('row')[2].textContent).toBe('2027-02-16100.0010.00110.001000.00')
    const actual = within(details).getByRole('table', { name: 'Actual repayments' })
    expect(within(actual).getAllByRole('cell').map((cell) => cell.textContent)).toEqual(['#9150 (Reversed)', '100.00', '10.00'])
  })

  it('filters the accounts by head and ledger, shown as chips that remove the filter', async () => {
    mount(accountingData(), 'accounts')
    await screen.findByText('Office Rent')
    fireEvent.click(screen.getByRole('button', { name: 'Toggle filters' }))
    const drawer = await screen.findByRole('dialog', { name: 'Filters' })
    fireEvent.change(within(drawer).getByLabelText('Account head'), { target: { value: '5' } })
    expect(within(within(drawer).getByLabelText('Nominal ledger')).getAllByRole('option').map((option) => option.textContent)).toEqual(['All ledgers', 'Expenses'])
    fireEvent.click(within(drawer).getByRole('button', { name: 'Apply' }))
    await screen.findByText((_, element) => element?.classList.contains('dp-chip') === true && element.textContent.startsWith('Account head: Expenses'))
    expect(screen.queryByText('Harbour Bank')).toBeNull()
    expect(screen.getByText('Office Rent')).toBeTruthy()
    fireEvent.click(screen.getByRole('button', { name: 'Remove Account head filter' }))
    await screen.findByText('Harbour Bank')
    fireEvent.keyDown(document.body, { key: 'r' })
    expect(screen.getByPlaceholderText<HTMLInputElement>('Search Chart of Accounts…').value).toBe('r')
  })
})

