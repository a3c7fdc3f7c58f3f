import { envelope, problem, type FakeAnswer, type FakeRoute } from '../../test/fakeRoute.ts'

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
}

const account = (transactorId: number, fullName: string, extra: Record<string, unknown> = {}) => ({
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
    account(17, 'Walk-in Customer'),
    account(18, 'Amaka Obi', { receivable: 2500, creditLimit: 50000, creditDays: 30, isLoyal: true, loyaltyBalance: 120 }),
    account(19, 'Bayo Stores', { isCustomer: false, isSupplier: true, payable: 150, supplierRepresentative: 'Tunde' }),
    account(20, 'Chidi "Big" Eze', { priceProfile: 'Wholesale', exemptTax: true, taxNumber: 'TX-9' }),
  ],
  paymentAccounts: [
    { accountId: 1, description: 'Cash', typeId: 1 },
    { accountId: 5, description: 'Harbour Bank', typeId: 2 },
  ],
  postings: [],
  dropNextPosting: false,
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
    if (data.dropNextPosting) {
      data.dropNextPosting = false
      return { status: 200, drop: true }
    }
    return envelope(posting.journalId)
  }
}

export const accountsRoutes: FakeRoute<AccountsData>[] = [
  { method: 'GET', path: '/transactor-accounts', answer: (data) => envelope(data.transactors) },
  { method: 'GET', path: '/transactor-accounts/payment-accounts', answer: (data) => envelope(data.paymentAccounts) },
  { method: 'POST', path: '/transactor-accounts/:id/receive', answer: post('ReceiveFrom') },
  { method: 'POST', path: '/transactor-accounts/:id/pay', answer: post('PayTo') },
  { method: 'POST', path: '/transactor-accounts/:id/transactions', answer: post('Transaction') },
]
