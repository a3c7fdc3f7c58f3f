import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { AccountingPages, isEditableAccount, permittedTab } from './accountingPages.ts'
import { AccountingScreen } from './AccountingScreen.tsx'
import { entryRequest, newEntryValues } from './entryForm.ts'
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

  it('reloads the list on a 409 and sends the same requestId when the user tries again', async () => {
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
    expect(data.seen[1]).toBe(data.seen[0])
    expect(data.journals.find((entry) => entry.journalId === 9001)?.reversed).toBe(true)
  })
})
