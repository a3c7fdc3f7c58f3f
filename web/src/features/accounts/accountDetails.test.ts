import { beforeEach, describe, expect, it } from 'vitest'
import { ApiError } from '../../platform/api/apiError.ts'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { TransactorAccountService } from '../../shared/transactorAccounts/index.ts'
import { TransactorAccountList } from '../../shared/transactorAccounts/transactorReaders.ts'
import { accountAgeText, ageInYears, daysAgoText } from './accountAges.ts'
import { documentName, documentProblem, profileBody, profileFormProblem } from './extensionProfiles.ts'
import { accountsData, accountsRoutes } from './fakeRoutes.ts'
import { initialPeriod, pointsText, reportTabsFor, sortedRows } from './reportKinds.ts'
import { sortAccounts } from './transactorRows.ts'
import { customerBody, generatedCode, profileProblem, profileValues, withTagItems } from './transactorProfile.ts'

serveFakeService()

beforeEach(() => {
  BusinessContext.setCurrentTenant('acme')
})

const today = new Date(2026, 11, 16, 15, 30)

describe('list columns', () => {
  it.each([
    { value: '2026-12-16', text: 'today' },
    { value: '2026-12-15T23:59:00', text: '1 day ago' },
    { value: '2026-12-06', text: '10 days ago' },
    { value: '', text: '' },
  ])('last purchase $value reads "$text"', ({ value, text }) => {
    expect(daysAgoText(value, today)).toBe(text)
  })

  it.each([
    { value: '2026-12-01', text: 'this month' },
    { value: '2026-11-17', text: 'this month' },
    { value: '2026-11-16', text: '1 mo' },
    { value: '2025-10-16', text: '1 yr 2 mos' },
    { value: '2024-12-16', text: '2 yrs' },
  ])('an account created on $value is "$text" old', ({ value, text }) => {
    expect(accountAgeText(value, today)).toBe(text)
  })

  it('counts a birthday year only once the day has come', () => {
    expect([ageInYears('1990-12-16', today), ageInYears('1990-12-17', today), ageInYears('', today)]).toEqual([36, 35, null])
  })

  it('sorts by last purchase with accounts that never bought at the end either way', () => {
    const accounts = TransactorAccountList.parse([{ transactorId: 1, fullName: 'A' }, { transactorId: 2, fullName: 'B' }, { transactorId: 3, fullName: 'C' }])
    const dates: Record<number, string> = { 1: '2026-12-01', 3: '2026-12-10' }
    const extrasOf = (id: number) => ({ extras: dates[id] ? { lastPurchaseDate: dates[id] } : undefined })
    expect(sortAccounts(accounts, 'lastPurchase', true, extrasOf).map((entry) => entry.transactorId)).toEqual([1, 3, 2])
    expect(sortAccounts(accounts, 'lastPurchase', false, extrasOf).map((entry) => entry.transactorId)).toEqual([3, 1, 2])
  })
})

describe('profile editor', () => {
  const valid = { ...profileValues(null), firstName: 'Ada', address: 'Market Road', mobileNo: '0801' }

  it.each([
    { name: 'a complete customer', kind: 'customer' as const, changes: {}, problem: null },
    { name: 'no first name', kind: 'customer' as const, changes: { firstName: ' ' }, problem: 'First name is required.' },
    { name: 'no address', kind: 'customer' as const, changes: { address: '' }, problem: 'Address is required.' },
    { name: 'no mobile number', kind: 'customer' as const, changes: { mobileNo: '' }, problem: 'Mobile number is required.' },
    { name: 'a negative credit limit', kind: 'customer' as const, changes: { creditLimit: '-1' }, problem: 'Credit limit cannot be negative.' },
    { name: 'negative validity days', kind: 'customer' as const, changes: { daysLimit: '-5' }, problem: 'Validity (days) cannot be negative.' },
    { name: 'a supplier without a name', kind: 'supplier' as const, changes: { fullName: '' }, problem: 'Supplier name is required.' },
    { name: 'a supplier without a mobile number', kind: 'supplier' as const, changes: { fullName: 'Bayo', mobileNo: '' }, problem: null },
  ])('$name: $problem', ({ kind, changes, problem }) => {
    expect(profileProblem(kind, { ...valid, ...changes })).toBe(problem)
  })

  it('sends the retail price as null, an empty birthday as null and the chosen tag items', () => {
    expect(customerBody(18, { ...valid, birthday: '', priceProfileId: '', tagItemIds: [31, 41] })).toMatchObject({ id: 18, birthday: null, priceProfileId: null, tagItemIds: [31, 41], creditLimit: 0 })
    expect(customerBody(null, { ...valid, priceProfileId: '7', creditLimit: '5000', daysLimit: '30' })).toMatchObject({ id: null, priceProfileId: 7, creditLimit: 5000, daysLimit: 30 })
  })

  it('replaces only the items of the tag that changed', () => {
    expect(withTagItems([31, 41, 42], [41, 42], [42])).toEqual([31, 42])
    expect(withTagItems([31, 41], [31, 32], [])).toEqual([41])
  })

  it('generates the code from the epoch milliseconds and a 16-bit number', () => {
    expect(generatedCode(1_766_000_000_000, 0.5)).toBe('176600000000032768')
    expect(generatedCode(1_766_000_000_000, 0.99999)).toBe('176600000000065535')
  })
})

describe('guest and patient profiles', () => {
  it.each([
    { file: { size: 5 * 1024 * 1024 - 1, type: 'image/png', name: 'id.png' }, problem: null },
    { file: { size: 5 * 1024 * 1024, type: 'application/pdf', name: 'id.pdf' }, problem: 'Choose a document smaller than 5 MB.' },
    { file: { size: 10, type: 'image/gif', name: 'id.gif' }, problem: 'Choose a JPG, PNG or PDF document.' },
    { file: null, problem: null },
  ])('a document of $file.size bytes ($file.type) is refused with $problem', ({ file, problem }) => {
    expect(documentProblem(file)).toBe(problem)
  })

  it.each([
    { kind: 'guest' as const, form: { idTypeId: '' }, problem: 'Select an ID type.' },
    { kind: 'guest' as const, form: { idTypeId: '9', idNo: 'A1', issueDate: '2020-01-01', expiryDate: '2030-01-01' }, problem: 'Select an ID type.' },
    { kind: 'guest' as const, form: { idTypeId: '1', idNo: 'A1', issueDate: '2020-01-01' }, problem: 'Enter the ID number, issue date and expiry date for the selected ID type.' },
    { kind: 'guest' as const, form: { idTypeId: '1', idNo: 'A1', issueDate: '2020-01-01', expiryDate: '2030-01-01' }, problem: null },
    { kind: 'patient' as const, form: { birthDate: '2026-12-17' }, problem: 'Enter a date of birth that is not after today.' },
    { kind: 'patient' as const, form: { birthDate: '2026-12-16' }, problem: null },
  ])('$kind $form: $problem', ({ kind, form, problem }) => {
    expect(profileFormProblem(kind, form, [1, 2], '2026-12-16')).toBe(problem)
  })

  it('sends ids as numbers and empty dates as null', () => {
    expect(profileBody('guest', { idTypeId: '1', idNo: ' A1 ', issueDate: '', genderId: '' })).toMatchObject({ idTypeId: 1, idNo: 'A1', issueDate: null, genderId: null, licencePlate: '' })
  })

  it('downloads a stored file under the last part of its path', () => {
    expect([documentName('guests/18/id-1.png'), documentName('C:\\ids\\scan.pdf')]).toEqual(['id-1.png', 'scan.pdf'])
  })

  it('uploads the identification as a form and keeps the name the service gave it', async () => {
    const data = accountsData()
    service.use(fakeRoutes(accountsRoutes, data))
    const fileName = await TransactorAccountService.uploadGuestId(18, new File(['scan'], 'id.png', { type: 'image/png' }))
    expect(fileName).toBe('guests/18/id-1.png')
    expect(data.uploads).toBe(1)
  })

  it('reads a missing profile as none', async () => {
    service.use(fakeRoutes(accountsRoutes, accountsData()))
    await expect(TransactorAccountService.getExtensionProfile(18, 'patient')).resolves.toBeNull()
  })
})

describe('transactor reports', () => {
  it.each([
    { today: new Date(2026, 11, 16), kind: 'ledger' as const, period: { from: '2026-11-16', to: '2026-12-16' } },
    { today: new Date(2026, 2, 31), kind: 'transactions' as const, period: { from: '2026-02-28', to: '2026-03-31' } },
    { today: new Date(2026, 0, 10), kind: 'loyalty-ledger' as const, period: { from: '2025-12-10', to: '2026-01-10' } },
    { today: new Date(2026, 11, 16), kind: 'coupons' as const, period: { from: '', to: '' } },
  ])('$kind on $today starts at $period.from', ({ today: day, kind, period }) => {
    expect(initialPeriod(kind, day)).toEqual(period)
  })

  it('offers each report to its role, the loyalty and coupon reports only for customers', () => {
    const roles = (...held: number[]) => (role: number) => held.includes(role)
    expect(reportTabsFor(true, roles(50, 70, 86, 92)).map((tab) => tab.title)).toEqual(['Transactions', 'Ledger', 'Loyalty ledger', 'Coupons'])
    expect(reportTabsFor(false, roles(50, 70, 86, 92)).map((tab) => tab.title)).toEqual(['Transactions', 'Ledger'])
    expect(reportTabsFor(true, roles(92))).toMatchObject([{ title: 'Coupons' }])
    expect(reportTabsFor(true, roles())).toEqual([])
  })

  it.each([
    { value: 150, pointValue: 10, text: '15' },
    { value: 155, pointValue: 10, text: '15.5' },
    { value: 100, pointValue: 3, text: '33.33' },
    { value: 42, pointValue: 0, text: '42' },
  ])('$value at a point value of $pointValue is $text points', ({ value, pointValue, text }) => {
    expect(pointsText(value, pointValue)).toBe(text)
  })

  it('lists the ledger oldest first and transactions newest first', () => {
    const rows = [{ date: '2026-12-05', reference: 'b' }, { date: '2026-12-01', reference: 'a' }, { date: '2026-12-09', reference: 'c' }]
    expect(sortedRows(rows, 'ledger').map((row) => row.reference)).toEqual(['a', 'b', 'c'])
    expect(sortedRows(rows, 'transactions').map((row) => row.reference)).toEqual(['c', 'b', 'a'])
  })

  it('pages by cursor and leaves empty filters out', async () => {
    const data = { ...accountsData(), reportPageSize: 2 }
    service.use(fakeRoutes(accountsRoutes, data))
    const first = await TransactorAccountService.getTransactorReport(18, 'transactions', { from: '2026-11-16', to: '2026-12-16', search: '' })
    expect(first.page).toMatchObject({ hasMore: true, nextCursor: '2' })
    const second = await TransactorAccountService.getTransactorReport(18, 'transactions', { from: '2026-11-16', to: '2026-12-16', cursor: '2' })
    expect(second.page).toMatchObject({ hasMore: false, items: [{ reference: 'INV-3' }] })
    expect(data.reportRequests[0].has('search')).toBe(false)
    expect(Object.fromEntries(data.reportRequests[1])).toMatchObject({ from: '2026-11-16', cursor: '2', pageSize: '50' })
  })

  it('refuses a page that has more without a new cursor', async () => {
    const data = accountsData()
    service.use(fakeRoutes([{ method: 'GET', path: '/transactor-accounts/:id/reports/:kind', answer: () => ({ status: 200, body: { success: true, data: { page: { items: [], hasMore: true, nextCursor: 'c1' } } } }) }], data))
    const error: unknown = await TransactorAccountService.getTransactorReport(18, 'ledger', { cursor: 'c1' }).catch((failure: unknown) => failure)
    expect(error).toBeInstanceOf(ApiError)
    expect((error as ApiError).title).toBe('The report returned an invalid page. Please retry.')
  })
})
