import { envelope, problem, type FakeAnswer, type FakeRoute } from '../../test/fakeRoute.ts'
import { transactorPaymentAccounts } from '../../test/business/moneyAccounts.ts'

export interface FakePosting {
  transactorId: number
  kind: string
  journalId: number
  body: Record<string, unknown>
}

// The transactor accounts of the fake business service. Money postings are
// recorded once per unique reference; `dropNextPosting` records the next one
// and then cuts the connection, as a reply lost on the way back.
export interface AccountsData {
  transactors: Record<string, unknown>[]
  paymentAccounts: { accountId: number; description: string; typeId: number }[]
  postings: FakePosting[]
  dropNextPosting: boolean
  couponCounts: Record<string, unknown>[]
  profileExtras: Record<string, unknown>[]
  // Report rows by kind; each page holds `reportPageSize` rows.
  reports: Partial<Record<string, Record<string, unknown>[]>>
  reportPageSize: number
  reportRequests: URLSearchParams[]
  savedProfiles: Record<string, unknown>[]
  extensionProfiles: Partial<Record<string, Record<string, unknown>>>
  uploads: number
  supplierProducts: Partial<Record<string, number[]>>
  customerTags: Partial<Record<string, number[]>>
  customTags: { id: number; description: string; typeId: number; multi: boolean; items: { id: number; description: string }[] }[]
}

export const transactorAccount = (transactorId: number, fullName: string, extra: Record<string, unknown> = {}) => ({
  transactorId,
  fullName,
  mobileNo: `080${String(transactorId).padStart(8, '0')}`,
  emailAddress: '',
  customerCode: `C${String(transactorId)}`,
  address: 'Market Road',
  creditLimit: 0,
  creditDays: 0,
  balance: 0,
  receivable: 0,
  payable: 0,
  loyaltyBalance: 0,
  isCustomer: true,
  isSupplier: false,
  ...extra,
})

export const accountsData = (): AccountsData => ({
  transactors: [
    transactorAccount(17, 'Walk-in Customer'),
    transactorAccount(18, 'Amaka Obi', { receivable: 2500, creditLimit: 50000, creditDays: 30, isLoyal: true, loyaltyBalance: 120 }),
    transactorAccount(19, 'Bayo Stores', { isCustomer: false, isSupplier: true, payable: 150, supplierRepresentative: 'Tunde' }),
    transactorAccount(20, 'Chidi "Big" Eze', { priceProfile: 'Wholesale', exemptTax: true, taxNumber: 'TX-9' }),
  ],
  paymentAccounts: transactorPaymentAccounts(),
  postings: [],
  dropNextPosting: false,
  couponCounts: [{ customerId: 18, usedCount: 2, unusedCount: 3 }],
  profileExtras: [{ customerId: 18, lastPurchaseDate: '2026-12-10', createdOn: '2025-03-02', createdOutlet: 'Main Street' }],
  reports: {
    transactions: [
      { date: '2026-12-01', reference: 'INV-1', type: 'Sale', description: 'Groceries', amount: 1500 },
      { date: '2026-12-05', reference: 'RCP-2', type: 'Receipt', description: 'Part payment', amount: -500 },
      { date: '2026-12-09', reference: 'INV-3', type: 'Sale', description: 'Rice', amount: 2000 },
    ],
    ledger: [
      { date: '2026-12-01', reference: 'INV-1', type: 'Sale', description: 'Groceries', debit: 1500, credit: 0, balanceAfter: 2500 },
      { date: '2026-12-05', reference: 'RCP-2', type: 'Receipt', description: 'Part payment', debit: 0, credit: 500, balanceAfter: 2000 },
    ],
    'loyalty-ledger': [{ date: '2026-12-01', reference: 'INV-1', type: 'Earned', description: 'Groceries', debit: 0, credit: 150, balanceAfter: 150 }],
    coupons: [{ date: '2026-11-20', coupon: 'SAVE10', description: 'Ten off', status: 'Unused', amount: 1000, pointsUsed: 0, redeemed: '' }],
  },
  reportPageSize: 50,
  reportRequests: [],
  savedProfiles: [],
  extensionProfiles: {},
  uploads: 0,
  supplierProducts: { '19': [101] },
  customerTags: { '18': [31] },
  customTags: [
    { id: 3, description: 'Segment', typeId: 2, multi: false, items: [{ id: 31, description: 'Regular' }, { id: 32, description: 'VIP' }] },
    { id: 4, description: 'Interests', typeId: 2, multi: true, items: [{ id: 41, description: 'Grains' }, { id: 42, description: 'Oils' }] },
    { id: 5, description: 'Colour', typeId: 0, multi: false, items: [{ id: 51, description: 'Red' }] },
  ],
})

function post(kind: string): FakeRoute<AccountsData>['answer'] {
  return (data, { params, body }): FakeAnswer => {
    const reference = body.uniqueReference
    if (typeof reference !== 'string' || reference === '') return problem(400, 'A unique reference is required.')
    if (!(Number(body.amount) > 0)) return problem(400, 'Enter a valid amount.')
    let posting = data.postings.find((entry) => entry.body.uniqueReference === reference)
    if (!posting) {
      posting = { transactorId: Number(params.id), kind, journalId: 7000 + data.postings.length + 1, body }
      data.postings.push(posting)
    }
    const answer = envelope(posting.journalId)
    if (data.dropNextPosting) {
      data.dropNextPosting = false
      return { ...answer, drop: true }
    }
    return answer
  }
}

// Pages by cursor: the cursor is the index of the page's first row.
const reportPage: FakeRoute<AccountsData>['answer'] = (data, { params, query }) => {
  data.reportRequests.push(query)
  const rows = data.reports[params.kind] ?? []
  const start = Number(query.get('cursor') ?? 0)
  const end = start + data.reportPageSize
  return envelope({
    page: { items: rows.slice(start, end), hasMore: end < rows.length, nextCursor: end < rows.length ? String(end) : null },
    summary: { recordCount: rows.length, openingBalance: 1000, closingBalance: 2000 },
  })
}

const profileKey = (params: Readonly<Record<string, string>>): string => `${params.id}/${params.kind}`

const saveProfile =
  (kind: string): FakeRoute<AccountsData>['answer'] =>
  (data, { params, body }) => {
    const id = 'id' in params ? Number(params.id) : 900 + data.savedProfiles.length
    data.savedProfiles.push({ kind, ...body, id })
    return envelope(id)
  }

const textOf = (value: unknown): string => (typeof value === 'string' ? value.trim() : '')

// What a supplier profile sets on its account.
const supplierFields = (body: Record<string, unknown>) => ({
  fullName: textOf(body.fullName),
  address: textOf(body.address),
  mobileNo: textOf(body.mobileNo),
  emailAddress: textOf(body.emailAddress),
  supplierRepresentative: textOf(body.rep),
})

// A supplier is a transactor account: the new one is among the accounts and answered as the supplier it is.
const createSupplier: FakeRoute<AccountsData>['answer'] = (data, { body }) => {
  const fields = supplierFields(body)
  const transactorId = Math.max(0, ...data.transactors.map((account) => Number(account.transactorId))) + 1
  data.savedProfiles.push({ kind: 'supplier', ...body, id: transactorId })
  data.transactors.push(transactorAccount(transactorId, fields.fullName, { ...fields, customerCode: '', isCustomer: false, isSupplier: true }))
  return envelope({ id: transactorId, universalId: null, fullName: fields.fullName, address: fields.address, mobileNo: fields.mobileNo, emailAddress: fields.emailAddress, rep: fields.supplierRepresentative })
}

export const accountsRoutes: FakeRoute<AccountsData>[] = [
  // The custom tags of the customers' kind (the price profiles come from the sales fake).
  {
    method: 'GET',
    path: '/custom-tags',
    answer: (data, { query }) =>
      envelope(data.customTags.filter((tag) => tag.typeId === Number(query.get('type') ?? 0)).map(({ id, description, typeId, multi }) => ({ id, description, typeId, multi }))),
  },
  { method: 'GET', path: '/custom-tags/items', answer: (data) => envelope(data.customTags.flatMap((tag) => tag.items.map((item) => ({ ...item, tagId: tag.id })))) },
  { method: 'GET', path: '/transactor/coupon-counts', answer: (data) => envelope(data.couponCounts) },
  { method: 'GET', path: '/transactor/profile-extras', answer: (data) => envelope(data.profileExtras) },
  {
    method: 'GET',
    path: '/transactor-accounts/profile-options',
    answer: () =>
      envelope({
        idTypes: [{ id: 1, description: 'Passport' }, { id: 2, description: 'Driving licence' }],
        genders: [{ id: 1, description: 'Female' }, { id: 2, description: 'Male' }],
        maritalStatuses: [{ id: 1, description: 'Single' }],
        bloodGroups: [{ id: 1, description: 'O+' }],
        genotypes: [{ id: 1, description: 'AA' }],
      }),
  },
  { method: 'GET', path: '/transactor-accounts/:id/reports/:kind', answer: reportPage },
  { method: 'GET', path: '/transactor-accounts/:id/tags', answer: (data, { params }) => envelope(data.customerTags[params.id] ?? []) },
  {
    method: 'POST',
    path: '/transactor-accounts/:id/guest/document',
    answer: (data, { params, header }) => {
      if (!header('content-type').startsWith('multipart/form-data')) return problem(415, 'Send the document as a form.')
      data.uploads += 1
      return envelope({ fileName: `guests/${params.id}/id-${String(data.uploads)}.png` })
    },
  },
  {
    method: 'GET',
    path: '/transactor-accounts/:id/:kind',
    answer: (data, { params }) => {
      const stored = data.extensionProfiles[profileKey(params)]
      return stored ? envelope(stored) : problem(404, 'No profile.')
    },
  },
  {
    method: 'PUT',
    path: '/transactor-accounts/:id/:kind',
    answer: (data, { params, body }) => {
      data.extensionProfiles[profileKey(params)] = body
      return envelope(true)
    },
  },
  {
    method: 'DELETE',
    path: '/transactor-accounts/:id/:kind',
    answer: (data, { params }) => {
      data.extensionProfiles = Object.fromEntries(Object.entries(data.extensionProfiles).filter(([key]) => key !== profileKey(params)))
      return envelope(true)
    },
  },
  { method: 'POST', path: '/customers', answer: saveProfile('customer') },
  { method: 'PUT', path: '/customers/:id', answer: saveProfile('customer') },
  { method: 'POST', path: '/suppliers', answer: createSupplier },
  {
    method: 'PUT',
    path: '/suppliers/:id',
    answer: (data, request) => {
      const account = data.transactors.find((entry) => String(entry.transactorId) === request.params.id)
      if (account) Object.assign(account, supplierFields(request.body))
      return saveProfile('supplier')(data, request)
    },
  },
  { method: 'GET', path: '/suppliers/:id/products', answer: (data, { params }) => envelope({ productIds: data.supplierProducts[params.id] ?? [] }) },
  {
    method: 'PUT',
    path: '/suppliers/:id/products',
    answer: (data, { params, body }) => {
      data.supplierProducts[params.id] = Array.isArray(body.productIds) ? body.productIds.map(Number) : []
      return envelope(true)
    },
  },
  { method: 'GET', path: '/transactor-accounts', answer: (data) => envelope(data.transactors) },
  { method: 'GET', path: '/transactor-accounts/payment-accounts', answer: (data) => envelope(data.paymentAccounts) },
  { method: 'POST', path: '/transactor-accounts/:id/receive', answer: post('ReceiveFrom') },
  { method: 'POST', path: '/transactor-accounts/:id/pay', answer: post('PayTo') },
  { method: 'POST', path: '/transactor-accounts/:id/transactions', answer: post('Transaction') },
]
