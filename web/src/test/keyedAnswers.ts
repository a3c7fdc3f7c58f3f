import type { FakeAnswer } from './fakeRoute.ts'

// The service's rule for keyed writes: a write whose body carries a key it has
// already taken on the same route answers what the first did and records
// nothing new. A refusal keeps no key, so the same key may be sent again.

const KeyMembers = ['idempotencyKey', 'uniqueReference', 'requestId'] as const
const Writes = new Set(['POST', 'PUT', 'PATCH', 'DELETE'])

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
    const seen = key === null ? undefined : taken.get(`${method} ${path} ${key}`)
    if (seen) return seen
    const first = answer()
    // A dropped reply was still recorded: a repeat hears the answer it would have had.
    if (key !== null && first !== null && (first.drop === true || (first.status >= 200 && first.status < 300))) taken.set(`${method} ${path} ${key}`, { ...first, drop: false })
    return first
  }
}
