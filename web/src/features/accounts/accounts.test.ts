import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { csvText } from '../../platform/export/csv.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { depositReceiptRefusal, recordedButNotPrinted, renderDepositReceipt } from '../../shared/transactorAccounts/depositReceipt.ts'
import { postingBody } from '../../shared/transactorAccounts/moneyPosting.ts'
import { sendPosting } from '../../shared/transactorAccounts/sendPosting.ts'
import { choosableTransactors } from '../../shared/transactorAccounts/index.ts'
import { standingText } from './accountStanding.ts'
import { accountsData, accountsRoutes } from './fakeRoutes.ts'
import { csvRows } from './transactorRows.ts'
import { TransactorAccountList } from '../../shared/transactorAccounts/transactorReaders.ts'

serveFakeService()

const form = { amount: 250, paymentMode: 0 as const, paymentAccountId: 5, date: '2026-12-16', remarks: '' }
const place = { storeId: 3, posId: 11, posName: 'Front till' }

beforeEach(() => {
  BusinessContext.setCurrentTenant('acme')
})
afterEach(() => {
  sessionStorage.clear()
})

describe('money posting', () => {
  it.each([
    { name: 'cash posts to account 1', changes: {}, expected: { paymentMode: 0, paymentAccountId: 1, remarks: null } },
    { name: 'card posts to the chosen account', changes: { paymentMode: 2 as const }, expected: { paymentMode: 2, paymentAccountId: 5 } },
    { name: 'bank transfer posts to the chosen account', changes: { paymentMode: 4 as const, remarks: '  cheque 12 ' }, expected: { paymentAccountId: 5, remarks: 'cheque 12' } },
  ])('$name', ({ changes, expected }) => {
    expect(postingBody({ ...form, ...changes }, place, 'ref-1')).toMatchObject({ amount: 250, date: '2026-12-16', storeId: 3, posId: 11, posName: 'Front till', uniqueReference: 'ref-1', ...expected })
  })

  it('sends zeros and an empty name where the store and device are unknown', () => {
    expect(postingBody(form, { storeId: null, posId: null, posName: null }, 'r')).toMatchObject({ storeId: 0, posId: 0, posName: '' })
  })

  it('routes each mode to its call', async () => {
    const data = accountsData()
    service.use(fakeRoutes(accountsRoutes, data))
    await sendPosting('ReceiveFrom', 18, postingBody(form, place, 'ref-1'))
    await sendPosting('PayTo', 19, postingBody(form, place, 'ref-2'))
    await sendPosting('SupplierRefund', 19, postingBody(form, place, 'ref-3'))
    expect(data.postings.map((posting) => posting.kind)).toEqual(['ReceiveFrom', 'PayTo', 'Transaction'])
  })
})

describe('deposit receipts', () => {
  it.each([
    { journalId: 7001, amount: 50, refused: false },
    { journalId: 0, amount: 50, refused: true },
    { journalId: -4, amount: 50, refused: true },
    { journalId: 1.5, amount: 50, refused: true },
    { journalId: Number.MAX_SAFE_INTEGER + 1, amount: 50, refused: true },
    { journalId: Number.NaN, amount: 50, refused: true },
    { journalId: 7001, amount: 0, refused: true },
    { journalId: 7001, amount: -1, refused: true },
  ])('journal $journalId with amount $amount is refused: $refused', ({ journalId, amount, refused }) => {
    expect(depositReceiptRefusal({ journalId, amount })).toBe(refused ? 'A recorded deposit is required before printing a receipt.' : null)
  })

  it.each([
    { reason: 'Printer jammed.', text: 'Deposit recorded. Printer jammed. Do not record the deposit again.' },
    { reason: 'The print frame is not available', text: 'Deposit recorded. The print frame is not available. Do not record the deposit again.' },
    { reason: '', text: 'Deposit recorded. Receipt could not be printed. You can retry printing. Do not record the deposit again.' },
    { reason: null, text: 'Deposit recorded. Receipt could not be printed. You can retry printing. Do not record the deposit again.' },
  ])('a print failure "$reason" warns against recording again', ({ reason, text }) => {
    expect(recordedButNotPrinted(reason)).toBe(text)
  })

  it('escapes what it prints and marks missing values', () => {
    const html = renderDepositReceipt(
      { journalId: 7001, amount: 50, date: '2026-12-16', transactor: '<Ada & "Co">', paymentMethod: 'Cash', reference: 'r-1', remarks: null, store: null, pointOfSale: 'Till', formattedAmount: '₦50.00' },
      { name: 'Acme', address: 'Road', phone: '1' },
      'thermal',
      { fontSize: 11 },
    )
    expect(html).toContain('&lt;Ada &amp; &quot;Co&quot;&gt;')
    expect(html).toContain('<title>Customer Deposit Receipt 7001</title>')
    expect(html).toContain('size: 72mm')
    expect(html).toContain('font-size: 11pt')
    expect(html).toContain('<dt>Store</dt><dd>—</dd>')
    expect(html).toContain('Amount received: ₦50.00')
  })
})

describe('transactor accounts', () => {
  it.each([
    { receivable: 1200.5, payable: 0, text: 'Owes 1200.50' },
    { receivable: 0, payable: 150, text: 'We owe 150.00' },
    { receivable: 10, payable: 150, text: 'Owes 10.00' },
    { receivable: 0, payable: 0, text: 'Settled' },
  ])('receivable $receivable and payable $payable stand as "$text"', ({ receivable, payable, text }) => {
    expect(standingText({ receivable, payable })).toBe(text)
  })

  it('offers only ids from 18 in the money dialog', () => {
    expect(choosableTransactors([{ transactorId: 17 }, { transactorId: 18 }, { transactorId: 40 }]).map((entry) => entry.transactorId)).toEqual([18, 40])
  })

  it('writes the export with quotes doubled and roles joined', () => {
    const accounts = TransactorAccountList.parse(accountsData().transactors)
    const text = csvText(csvRows(accounts, { guests: false, patients: false }))
    const lines = text.split('\n')
    expect(lines[0]).toBe(
      '"Name","Roles","Mobile","Email","Account Standing","Credit Limit","Credit Days","Loyalty Balance","Coupons Used","Coupons Available","Price Profile","Tax Status","Tax Number","Birthday","Representative","Last Purchase","Created On","Created Outlet"',
    )
    expect(lines[2]).toContain('"Amaka Obi","Customer; Loyalty"')
    expect(lines[4]).toContain('"Chidi ""Big"" Eze"')
    expect(lines[4]).toContain('"Exempt","TX-9"')
  })
})
