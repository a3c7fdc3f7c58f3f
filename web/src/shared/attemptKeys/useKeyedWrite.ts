import { useCallback, useLayoutEffect, useRef, useState } from 'react'
import { drawAttempt, heldAttempt, sameBody, type BodyAttempt } from './attemptKeys.ts'
import { isUnconfirmed, openWrite, withTimeout, writeStep, WriteTimeoutMs, type WriteEvent, type WritePhase, type WriteState } from './keyedWrite.ts'

// The one way a write that creates or moves money, stock or a document goes
// out: under a key that belongs to its body, with a time-out, and locked after
// no answer until it is retried unchanged or started again.

export type KeyField = 'uniqueReference' | 'requestId' | 'idempotencyKey'

export interface KeyedWriteOptions<Body extends object, Result> {
  // The attempt's kind and the caller's key, as sessionStorage keeps them.
  kind: string
  scope: string
  // Where the key travels: the body's own key member, else `idempotencyKey`.
  field?: KeyField
  send: (body: Body & Partial<Record<KeyField, string>>, signal: AbortSignal) => Promise<Result>
  // Reloads what the write changes: after a success, and after no answer so
  // the page shows what the service holds before a retry is offered.
  reload?: () => Promise<unknown>
  timeoutMs?: number
}

export type WriteResult<Result> =
  // `reloaded` is false when reading back what changed failed.
  | { kind: 'confirmed'; result: Result; reloaded: boolean }
  | { kind: 'refused'; error: unknown }
  | { kind: 'unconfirmed' }
  // A body is already out, or being checked.
  | { kind: 'busy' }
  // A locked body is held and this one differs from it.
  | { kind: 'changed' }

export interface KeyedWrite<Body, Result> {
  phase: WritePhase
  // Sending, checking or unconfirmed: the form may not change.
  locked: boolean
  busy: boolean
  // The body held under the key, while one is.
  body: Body | null
  // Sends a new body; the locked body again when it is the same.
  submit: (body: Body) => Promise<WriteResult<Result>>
  // Sends the locked body again under its key.
  retry: () => Promise<WriteResult<Result>>
  // Drops the locked body and its key; the next submit draws a new key.
  startAgain: () => void
  // The dialog is closed: an attempt without an answer stays for its next opening.
  cancel: () => void
}

function restored<Body>(kind: string, scope: string): WriteState<Body> {
  const attempt = heldAttempt<Body>(kind, scope)
  return attempt === null ? openWrite : { phase: 'unconfirmed', attempt }
}

export function useKeyedWrite<Body extends object, Result>(options: KeyedWriteOptions<Body, Result>): KeyedWrite<Body, Result> {
  const latest = useRef(options)
  useLayoutEffect(() => {
    latest.current = options
  })
  const [state, setState] = useState<WriteState<Body>>(() => restored<Body>(options.kind, options.scope))
  const current = useRef(state)

  const move = useCallback((event: WriteEvent<Body>): WriteState<Body> => {
    const before = current.current
    const after = writeStep(before, event)
    if (before.attempt !== null && after.attempt === null) before.attempt.end()
    current.current = after
    setState(after)
    return after
  }, [])

  const run = useCallback(
    async (attempt: BodyAttempt<Body>): Promise<WriteResult<Result>> => {
      const { field = 'idempotencyKey', send, reload, timeoutMs = WriteTimeoutMs } = latest.current
      const body = { ...attempt.body, [field]: attempt.key.uniqueReference }
      try {
        const result = await withTimeout((signal) => send(body, signal), timeoutMs)
        move({ type: 'answered' })
        const reloaded = await (reload?.() ?? Promise.resolve()).then(
          () => true,
          () => false,
        )
        return { kind: 'confirmed', result, reloaded }
      } catch (error) {
        if (!isUnconfirmed(error)) {
          move({ type: 'answered' })
          return { kind: 'refused', error }
        }
        move({ type: 'unanswered' })
        await reload?.().catch(() => undefined)
        move({ type: 'checked' })
        return { kind: 'unconfirmed' }
      }
    },
    [move],
  )

  const retry = useCallback(async (): Promise<WriteResult<Result>> => {
    const before = current.current
    if (before.phase !== 'unconfirmed' || before.attempt === null) return { kind: 'busy' }
    move({ type: 'retry' })
    return run(before.attempt)
  }, [move, run])

  const submit = useCallback(
    async (body: Body): Promise<WriteResult<Result>> => {
      const before = current.current
      if (before.phase === 'sending' || before.phase === 'checking') return { kind: 'busy' }
      if (before.phase === 'unconfirmed') return before.attempt !== null && sameBody(before.attempt.body, body) ? retry() : { kind: 'changed' }
      const attempt = drawAttempt(latest.current.kind, latest.current.scope, body)
      move({ type: 'send', attempt })
      return run(attempt)
    },
    [move, retry, run],
  )

  return {
    phase: state.phase,
    locked: state.phase !== 'open',
    busy: state.phase === 'sending' || state.phase === 'checking',
    body: state.attempt?.body ?? null,
    submit,
    retry,
    startAgain: useCallback(() => {
      move({ type: 'start-again' })
    }, [move]),
    cancel: useCallback(() => {
      move({ type: 'cancel' })
    }, [move]),
  }
}
