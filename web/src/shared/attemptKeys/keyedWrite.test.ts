import { describe, expect, it } from 'vitest'
import { ApiError } from '../../platform/api/apiError.ts'
import type { BodyAttempt } from './attemptKeys.ts'
import { isUnconfirmed, writeStep, type WriteEvent, type WritePhase, type WriteState } from './keyedWrite.ts'

const attempt = { key: { uniqueReference: 'k1' }, body: { amount: 2500 } } as unknown as BodyAttempt<{ amount: number }>
const other = { key: { uniqueReference: 'k2' }, body: { amount: 2000 } } as unknown as BodyAttempt<{ amount: number }>
const at = (phase: WritePhase): WriteState<{ amount: number }> => ({ phase, attempt: phase === 'open' ? null : attempt })

describe('a keyed write moves by these rules', () => {
  const rules: [WritePhase, WriteEvent<{ amount: number }>, WritePhase, 'held' | 'ended' | 'new'][] = [
    ['open', { type: 'send', attempt: other }, 'sending', 'new'],
    ['sending', { type: 'send', attempt: other }, 'sending', 'held'],
    ['unconfirmed', { type: 'send', attempt: other }, 'unconfirmed', 'held'],
    ['sending', { type: 'answered' }, 'open', 'ended'],
    ['sending', { type: 'unanswered' }, 'checking', 'held'],
    ['checking', { type: 'checked' }, 'unconfirmed', 'held'],
    ['unconfirmed', { type: 'retry' }, 'sending', 'held'],
    ['open', { type: 'retry' }, 'open', 'ended'],
    ['checking', { type: 'retry' }, 'checking', 'held'],
    ['unconfirmed', { type: 'start-again' }, 'open', 'ended'],
    ['sending', { type: 'start-again' }, 'sending', 'held'],
    ['unconfirmed', { type: 'cancel' }, 'unconfirmed', 'held'],
    ['open', { type: 'cancel' }, 'open', 'ended'],
    ['sending', { type: 'cancel' }, 'sending', 'held'],
    ['checking', { type: 'cancel' }, 'checking', 'held'],
  ]
  it.each(rules)('%s, then %o: %s with the key %s', (from, event, phase, key) => {
    const after = writeStep(at(from), event)
    expect(after.phase).toBe(phase)
    expect(after.attempt).toBe({ held: from === 'open' ? null : attempt, ended: null, new: other }[key])
  })
})

describe('an outcome is unconfirmed when nothing says what the service did', () => {
  const cases: [string, unknown, boolean][] = [
    ['no connection', new ApiError({ status: 0 }, { kind: 'network' }), true],
    ['a time-out', new ApiError({ status: 0 }, { kind: 'timeout' }), true],
    ['a cut reply', new ApiError({ status: 200 }, { kind: 'malformed' }), true],
    ['a bare 502', new ApiError({ type: 'about:blank', status: 502, detail: 'Request failed with status 502' }), true],
    ['our own time-out', Object.assign(new Error('late'), { name: 'TimeoutError' }), true],
    ['a refusal', new ApiError({ status: 400, title: 'Amount too large' }), false],
    ['a 500 with a problem', new ApiError({ status: 500, title: 'Ledger closed', errorCode: 'LEDGER_CLOSED' }), false],
  ]
  it.each(cases)('%s', (_name, error, unconfirmed) => {
    expect(isUnconfirmed(error)).toBe(unconfirmed)
  })
})
