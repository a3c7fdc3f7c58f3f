import { transportFailureOf } from '../../platform/api/transportFailure.ts'
import type { BodyAttempt } from './attemptKeys.ts'

// The rules of one keyed write: a body goes out under the key drawn for it;
// an answer either way ends the key; no answer locks the body until it is
// retried as it was or explicitly started again.

export const WriteTimeoutMs = 30_000

// open: nothing held, the form may change. sending: a body is out.
// checking: no answer came; what it changed is being reloaded.
// unconfirmed: the body is locked until a retry or a start-again.
export type WritePhase = 'open' | 'sending' | 'checking' | 'unconfirmed'

// After no answer: `keyed`, a retry is safe by the key; `absent`, the read
// shows it did not land; `landed`, the read shows it landed and a retry only
// confirms it; `unknown`, no read could tell.
export type Check = 'keyed' | 'absent' | 'landed' | 'unknown'

export type WriteResult<Result> =
  // `reloaded` is false when reading back what changed failed.
  // `recorded`: no answer came, and reading back showed it landed.
  | { kind: 'confirmed'; result: Result; reloaded: boolean; recorded?: true }
  | { kind: 'refused'; error: unknown }
  // No answer: the body is held, locked.
  | { kind: 'unconfirmed' }
  // No answer to a plain write: nothing is held, what it changes was reloaded.
  | { kind: 'unanswered' }
  // A body is already out, or being checked.
  | { kind: 'busy' }
  // A locked body is held and this one differs from it.
  | { kind: 'changed' }

export interface WriteState<Body> {
  phase: WritePhase
  attempt: BodyAttempt<Body> | null
}

export type WriteEvent<Body> =
  | { type: 'send'; attempt: BodyAttempt<Body> }
  | { type: 'retry' }
  // A success, a refusal in the service's words, or a read back that shows it landed.
  | { type: 'answered' }
  // No answer, a cut or unreadable reply, a time-out, a bare 5xx.
  | { type: 'unanswered' }
  | { type: 'checked' }
  | { type: 'start-again' }
  | { type: 'cancel' }

export const openWrite: WriteState<never> = { phase: 'open', attempt: null }

export function writeStep<Body>(state: WriteState<Body>, event: WriteEvent<Body>): WriteState<Body> {
  switch (event.type) {
    case 'send':
      return state.phase === 'open' ? { phase: 'sending', attempt: event.attempt } : state
    case 'retry':
      return state.phase === 'unconfirmed' ? { ...state, phase: 'sending' } : state
    case 'answered':
      return state.phase === 'sending' || state.phase === 'checking' ? openWrite : state
    case 'unanswered':
      return state.phase === 'sending' ? { ...state, phase: 'checking' } : state
    case 'checked':
      return state.phase === 'checking' ? { ...state, phase: 'unconfirmed' } : state
    case 'start-again':
      return state.phase === 'unconfirmed' ? openWrite : state
    // Closing a dialog ends no attempt: one without an answer is shown again
    // when the same write is opened, until it is answered or started again.
    case 'cancel':
      return state
  }
}

// A failure that says nothing of whether the service recorded the write.
export function isUnconfirmed(error: unknown): boolean {
  const flags = error as { isNetworkFailure?: unknown; isOutcomeUnknown?: unknown } | null
  if (flags?.isNetworkFailure === true || flags?.isOutcomeUnknown === true) return true
  return transportFailureOf(error) !== null
}

// A refusal of the page's own, given before the body went out: an attempt
// already without an answer stays locked as it was, and a new one ends.
export class NotSent extends Error {
  readonly isNotSent = true
}

export const isNotSent = (error: unknown): boolean => (error as { isNotSent?: unknown } | null)?.isNotSent === true

export class WriteTimedOut extends Error {
  override readonly name = 'TimeoutError'
}

// Gives up waiting after the time-out; the request is aborted and its fate
// unknown. Null: the send keeps time-outs of its own and is waited for.
export async function withTimeout<Result>(send: (signal: AbortSignal) => Promise<Result>, timeoutMs: number | null): Promise<Result> {
  const controller = new AbortController()
  if (timeoutMs === null) return send(controller.signal)
  let timer: ReturnType<typeof setTimeout> | undefined
  const late = new Promise<never>((_resolve, reject) => {
    timer = setTimeout(() => {
      controller.abort()
      reject(new WriteTimedOut('No answer in time.'))
    }, timeoutMs)
  })
  try {
    return await Promise.race([send(controller.signal), late])
  } finally {
    clearTimeout(timer)
  }
}
