import { describe, expect, it } from 'vitest'
import { envelope, type FakeAnswer } from './fakeRoute.ts'
import { keyedAnswers } from './keyedAnswers.ts'

// The fake knows a write again only by a key its contract names, and answers
// a repeat as that contract says: a repeated purchase is rejected.
const recorded = envelope({ journalId: 100 })
const dropped: FakeAnswer = { ...recorded, drop: true }

describe('a repeated write at the fake', () => {
  it.each([
    { case: 'a purchase posted again under its reference', method: 'POST', path: '/supplies', body: { uniqueReference: 'r-1' }, first: recorded, repeat: { status: 409, title: 'This purchase has already been posted.' }, runs: 1 },
    { case: 'a purchase posted again after its reply was lost', method: 'POST', path: '/supplies', body: { uniqueReference: 'r-1' }, first: dropped, repeat: { status: 409, title: 'This purchase has already been posted.' }, runs: 1 },
    { case: 'a supplier return sent again under its reference', method: 'POST', path: '/inventory-operations/supplier-returns', body: { uniqueReference: 'r-1' }, first: recorded, repeat: { status: 200, title: undefined }, runs: 1 },
    { case: 'an entry sent again under its request id', method: 'POST', path: '/accounting/postings', body: { requestId: 'q-1' }, first: recorded, repeat: { status: 200, title: undefined }, runs: 1 },
    { case: 'a write under idempotencyKey alone', method: 'POST', path: '/stocks/adjustments', body: { idempotencyKey: 'k-1' }, first: recorded, repeat: { status: 200, title: undefined }, runs: 2 },
  ])('$case', ({ method, path, body, first, repeat, runs }) => {
    const keyed = keyedAnswers()
    let ran = 0
    const route = () => {
      ran += 1
      return ran === 1 ? first : recorded
    }
    keyed(method, path, body, route)
    const again = keyed(method, path, body, route)
    expect({ status: again?.status, title: (again?.body as { title?: string } | undefined)?.title }).toEqual(repeat)
    expect(again?.drop).not.toBe(true)
    expect(ran).toBe(runs)
  })
})
