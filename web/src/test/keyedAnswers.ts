import { matcherOf, problem, type FakeAnswer } from './fakeRoute.ts'

// The service's rule for repeated writes, as strict as the service it stands
// for: it knows a write again only by the key its contract names for that
// write, and only on that write's route. The sale, a layaway, a transactor's
// posting, a supplier's payment or return, a purchase and a reservation carry
// `uniqueReference`; an accounting entry and a clinic's bill carry `requestId`.
// A repeat of one of those answers what the first did and records nothing
// new, except on a route whose repeat is refused. Every other write, whatever
// member its body carries (`idempotencyKey` included), is recorded as often as
// it comes. A refusal keeps no key, so the same key may be sent again.

export type ServiceKeyMember = 'uniqueReference' | 'requestId'

// The routes ("METHOD /path", ":name" marking a part) and the body member the
// contract names as each one's key. An offline batch and an authorised
// reservation carry theirs inside the body; their routes keep their own book.
export const KeyedRoutes: Readonly<Record<string, ServiceKeyMember>> = {
  'POST /sales': 'uniqueReference',
  'POST /sales/submit-offline': 'uniqueReference',
  'POST /layaways': 'uniqueReference',
  'PUT /layaways/:id': 'uniqueReference',
  'POST /transactor-accounts/:id/transactions': 'uniqueReference',
  'POST /transactor-accounts/:id/receive': 'uniqueReference',
  'POST /transactor-accounts/:id/pay': 'uniqueReference',
  'PATCH /supplies/:id/payment': 'uniqueReference',
  'POST /supplies/payments': 'uniqueReference',
  'POST /supplies': 'uniqueReference',
  'POST /inventory-operations/supplier-returns': 'uniqueReference',
  'POST /hotel/reservations': 'uniqueReference',
  'POST /accounting/accounts': 'requestId',
  'PUT /accounting/accounts/:accountId': 'requestId',
  'POST /accounting/postings': 'requestId',
  'POST /accounting/bank-deposits': 'requestId',
  'POST /accounting/cheques': 'requestId',
  'POST /accounting/cheques/:id/stage': 'requestId',
  'POST /accounting/loans': 'requestId',
  'POST /accounting/loans/:journalId/repay': 'requestId',
  'POST /accounting/journals/:journalId/reverse': 'requestId',
  'POST /accounting/journals/:journalId/reconcile': 'requestId',
  'POST /accounting/tax-remittance': 'requestId',
  'POST /medical/clinic/encounters/:id/bill': 'requestId',
}

const keyed = Object.entries(KeyedRoutes).map(([route, member]) => {
  const [method, path] = route.split(' ')
  return { method, matcher: matcherOf(path), member }
})

// The routes whose repeat meets a refusal rather than the first answer: the
// service rejects a purchase posted again under its reference.
export const RefusedRepeats: Readonly<Record<string, FakeAnswer>> = {
  'POST /supplies': problem(409, 'This purchase has already been posted.'),
}

export function writeKeyOf(method: string, path: string, body: Record<string, unknown>): string | null {
  const member = keyed.find((route) => route.method === method && route.matcher.test(path))?.member
  if (member === undefined) return null
  const value = body[member]
  return typeof value === 'string' && value !== '' ? `${member}=${value}` : null
}

export type KeyedAnswers = (method: string, path: string, body: Record<string, unknown>, answer: () => FakeAnswer | null) => FakeAnswer | null

export function keyedAnswers(): KeyedAnswers {
  const taken = new Map<string, FakeAnswer>()
  return (method, path, body, answer) => {
    const key = writeKeyOf(method, path, body)
    const route = `${method} ${path}`
    const seen = key === null ? undefined : taken.get(`${route} ${key}`)
    if (seen) return RefusedRepeats[route] ?? seen
    const first = answer()
    // A dropped reply was still recorded: a repeat hears the answer it would have had.
    if (key !== null && first !== null && (first.drop === true || (first.status >= 200 && first.status < 300))) taken.set(`${route} ${key}`, { ...first, drop: false })
    return first
  }
}
