import { problem, type FakeAnswer } from './fakeRoute.ts'

// The service's rule for repeated writes, as strict as the service it stands
// for: it knows a write again only by a key its contract names for it. The
// sale, a layaway, a transactor's posting, a supplier's payment or return and
// a reservation carry `uniqueReference`; an accounting entry and a clinic's
// bill carry `requestId`. A repeat of one of those answers what the first did
// and records nothing new, except on a route whose repeat is refused. Every
// other write, `idempotencyKey` or not, is recorded as often as it comes.
// A refusal keeps no key, so the same key may be sent again.

const KeyMembers = ['uniqueReference', 'requestId'] as const
const Writes = new Set(['POST', 'PUT', 'PATCH', 'DELETE'])

// The routes whose repeat meets a refusal rather than the first answer: the
// service rejects a purchase posted again under its reference.
export const RefusedRepeats: Readonly<Record<string, FakeAnswer>> = {
  'POST /supplies': problem(409, 'This purchase has already been posted.'),
}

export function writeKeyOf(method: string, body: Record<string, unknown>): string | null {
  if (!Writes.has(method)) return null
  for (const member of KeyMembers) {
    const value = body[member]
    if (typeof value === 'string' && value !== '') return `${member}=${value}`
  }
  return null
}

export type KeyedAnswers = (method: string, path: string, body: Record<string, unknown>, answer: () => FakeAnswer | null) => FakeAnswer | null

export function keyedAnswers(): KeyedAnswers {
  const taken = new Map<string, FakeAnswer>()
  return (method, path, body, answer) => {
    const key = writeKeyOf(method, body)
    const route = `${method} ${path}`
    const seen = key === null ? undefined : taken.get(`${route} ${key}`)
    if (seen) return RefusedRepeats[route] ?? seen
    const first = answer()
    // A dropped reply was still recorded: a repeat hears the answer it would have had.
    if (key !== null && first !== null && (first.drop === true || (first.status >= 200 && first.status < 300))) taken.set(`${route} ${key}`, { ...first, drop: false })
    return first
  }
}
