import { useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react'
import { z } from 'zod'
import type { DeclaredWrite, WriteSafety } from '../../platform/api/endpoint.ts'
import { drawAttempt, heldAttempt, sameBody, type BodyAttempt } from './attemptKeys.ts'
import { forgetAttemptPlan, keepAttemptPlan, readAttemptPlan } from './attemptPlan.ts'
import { isNotSent, isUnconfirmed, NotSent, openWrite, withTimeout, writeStep, WriteTimeoutMs, type Check, type WriteEvent, type WritePhase, type WriteResult, type WriteState } from './keyedWrite.ts'
import type { ReadBack } from './readBack.ts'
import { outcomeOf, type WriteOutcome } from './writeOutcome.ts'

// The one way the page writes, as its endpoint declares the write made safe.
// Under a key the service knows a repeat by (`uniqueReference`, `requestId`)
// a body goes out under the key drawn for it, and after no answer it is locked
// and a retry resends exactly it. Under a read-back it carries `idempotencyKey`,
// which nothing relies on, and is never sent again after no answer until what
// the service holds shows it did not land. A plain write moves nothing: a
// second press while one is out is refused, and nothing is kept after it.

export type KeyField = 'uniqueReference' | 'requestId' | 'idempotencyKey'
export type ServiceKey = Exclude<KeyField, 'idempotencyKey'>

const keyFieldOf = (safety: WriteSafety): KeyField => (typeof safety === 'object' && 'key' in safety ? safety.key : 'idempotencyKey')
// Where one hook serves several endpoints, the body names the one it goes to.
type Declaring<Body> = DeclaredWrite | ((body: NoInfer<Body>) => DeclaredWrite)
const safetyOf = <Body,>(endpoint: Declaring<Body>, body: Body): WriteSafety => ('safety' in endpoint ? endpoint : endpoint(body)).safety
const isServiceKey = (field: KeyField): field is ServiceKey => field !== 'idempotencyKey'

export interface WriteOptions<Body extends object, Result> {
  // The endpoint the body goes to: its declaration says how the write is made safe.
  endpoint: Declaring<Body>
  // The attempt's kind and the caller's key, as sessionStorage keeps them.
  kind: string
  scope: string
  send: (body: Body & Partial<Record<KeyField, string>>, signal: AbortSignal) => Promise<Result>
  // Reloads what the write changes: after a success, and after no answer so
  // the page shows what the service holds before a retry is offered.
  reload?: () => Promise<unknown>
  // How a write declared `readBack` learns whether it landed; without it the
  // page cannot tell, and says so.
  readBack?: ReadBack<Body, Result>
  // Null where the send keeps its own time-outs and must be waited for (a
  // sale that may still be handed to the device's queue).
  timeoutMs?: number | null
  // Where a reload must find the key again: the refusal when sessionStorage
  // does not read a new key back, and nothing is sent.
  keyLost?: string
  // The text of a refusal the service gives no words for, as `run` tells it.
  failure?: string
}

export interface Write<Body, Result> {
  phase: WritePhase
  // Sending, checking or unconfirmed: the form may not change.
  locked: boolean
  busy: boolean
  // The body held under the key, while one is.
  body: Body | null
  // What is known of a locked body; null while nothing is locked.
  check: Check | null
  // Where to look for it when the page cannot tell.
  where: string | null
  // The last write got no answer and was found recorded by reading back.
  recorded: boolean
  // Sends a new body; the locked body again when it is the same.
  submit: (body: Body) => Promise<WriteResult<Result>>
  // Submits, and tells the result in the user's words.
  run: (body: Body) => Promise<WriteOutcome<Result>>
  // Sends the locked body again under its key, after reading back where no
  // service key guards it; one nothing could read back goes only on this
  // explicit press, never on a press of the form's own button.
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

// What the service held before a body's first send, kept beside the body so a
// reload of the page can still compare.
const HeldBefore = z.object({ before: z.unknown() })
const beforeKind = (kind: string): string => `${kind}:held-before`
const ReadTimeoutMs = 15_000

async function readQuietly<Body, Result>(readBack: ReadBack<Body, Result>, body: Body): Promise<unknown> {
  try {
    const held = await withTimeout((signal) => readBack.read(body, signal), ReadTimeoutMs)
    return held ?? null
  } catch {
    return null
  }
}

export function useWrite<Body extends object, Result>(options: WriteOptions<Body, Result>): Write<Body, Result> {
  const latest = useRef(options)
  useLayoutEffect(() => {
    latest.current = options
  })
  // A plain write keeps nothing to restore.
  const [state, setState] = useState<WriteState<Body>>(() => ('safety' in options.endpoint && options.endpoint.safety === 'plain' ? openWrite : restored<Body>(options.kind, options.scope)))
  const current = useRef(state)
  // A body restored from an earlier page has not been read back yet.
  const [check, setCheck] = useState<Check | null>(() =>
    state.attempt === null ? null : isServiceKey(keyFieldOf(safetyOf(options.endpoint, state.attempt.body))) ? 'keyed' : 'unknown',
  )
  const [recorded, setRecorded] = useState(false)

  const move = useCallback((event: WriteEvent<Body>): WriteState<Body> => {
    const before = current.current
    const after = writeStep(before, event)
    if (before.attempt !== null && after.attempt === null) {
      before.attempt.end()
      forgetAttemptPlan(beforeKind(latest.current.kind), latest.current.scope)
    }
    current.current = after
    setState(after)
    if (after.phase === 'open') setCheck(null)
    return after
  }, [])

  const confirmed = useCallback(
    async (result: Result, extra: { recorded?: true }): Promise<WriteResult<Result>> => {
      move({ type: 'answered' })
      setRecorded(extra.recorded === true)
      const reloaded = await (latest.current.reload?.() ?? Promise.resolve()).then(
        () => true,
        () => false,
      )
      return { kind: 'confirmed', result, reloaded, ...extra }
    },
    [move],
  )

  // What reading back says of a body sent without a service key: landed, not
  // landed, or nothing can tell.
  const readLanding = useCallback(async (body: Body): Promise<{ result: Result } | 'absent' | 'unknown'> => {
    const { readBack, kind, scope } = latest.current
    if (readBack === undefined) return 'unknown'
    const kept = readAttemptPlan(beforeKind(kind), scope, HeldBefore)
    if (kept === null || kept.before === null) return 'unknown'
    const after = await readQuietly(readBack, body)
    if (after === null) return 'unknown'
    return readBack.landed(kept.before, after, body) ?? 'absent'
  }, [])

  // `held`: the attempt went out before without an answer.
  const send = useCallback(
    async (attempt: BodyAttempt<Body>, held: boolean): Promise<WriteResult<Result>> => {
      const { endpoint, send, reload, timeoutMs = WriteTimeoutMs } = latest.current
      const field = keyFieldOf(safetyOf(endpoint, attempt.body))
      const body = { ...attempt.body, [field]: attempt.key.uniqueReference }
      try {
        return await confirmed(await withTimeout((signal) => send(body, signal), timeoutMs), {})
      } catch (error) {
        if (isNotSent(error)) {
          if (held) {
            move({ type: 'unanswered' })
            move({ type: 'checked' })
          } else move({ type: 'answered' })
          return { kind: 'refused', error }
        }
        if (!isUnconfirmed(error)) {
          // A browser resends on its own a request whose connection closed
          // before any answer; the refusal may be of that twin, so a write the
          // service knows by no key is read back before it is called refused.
          const landing = isServiceKey(field) ? 'unknown' : await readLanding(attempt.body)
          if (typeof landing === 'object') return confirmed(landing.result, { recorded: true })
          move({ type: 'answered' })
          return { kind: 'refused', error }
        }
        move({ type: 'unanswered' })
        if (!isServiceKey(field)) {
          const landing = await readLanding(attempt.body)
          if (typeof landing === 'object') return confirmed(landing.result, { recorded: true })
          setCheck(landing)
        } else setCheck('keyed')
        await reload?.().catch(() => undefined)
        move({ type: 'checked' })
        return { kind: 'unconfirmed' }
      }
    },
    [confirmed, move, readLanding],
  )

  // A body restored from an earlier page is read back once before anything is
  // pressed, so its notice tells what the service holds instead of the worst:
  // told "cannot tell", a user may start again and record it twice.
  useEffect(() => {
    const held = current.current.attempt
    if (current.current.phase !== 'unconfirmed' || held === null) return
    if (isServiceKey(keyFieldOf(safetyOf(latest.current.endpoint, held.body)))) return
    let live = true
    void readLanding(held.body).then((landing) => {
      if (live && current.current.attempt === held) setCheck(typeof landing === 'object' ? 'landed' : landing)
    })
    return () => {
      live = false
    }
  }, [readLanding])

  // A locked body goes again: under a service key at once; without one only
  // once reading back shows it did not land, or on an explicit press when
  // nothing can tell.
  const again = useCallback(
    async (explicit: boolean): Promise<WriteResult<Result>> => {
      const before = current.current
      if (before.phase !== 'unconfirmed' || before.attempt === null) return { kind: 'busy' }
      const { attempt } = before
      if (!isServiceKey(keyFieldOf(safetyOf(latest.current.endpoint, attempt.body)))) {
        move({ type: 'retry' })
        const landing = await readLanding(attempt.body)
        if (typeof landing === 'object') return confirmed(landing.result, { recorded: true })
        if (landing === 'unknown' && !explicit) {
          setCheck('unknown')
          move({ type: 'unanswered' })
          move({ type: 'checked' })
          return { kind: 'unconfirmed' }
        }
        return send(attempt, true)
      }
      move({ type: 'retry' })
      return send(attempt, true)
    },
    [confirmed, move, readLanding, send],
  )

  // A plain write: only one out at a time; no key, no lock after no answer.
  const sendPlain = useCallback(
    async (body: Body): Promise<WriteResult<Result>> => {
      const { send, reload, timeoutMs = WriteTimeoutMs } = latest.current
      const settled = (after: WriteState<Body>): void => {
        current.current = after
        setState(after)
      }
      settled({ phase: 'sending', attempt: null })
      setRecorded(false)
      try {
        return await confirmed(await withTimeout((signal) => send(body, signal), timeoutMs), {})
      } catch (error) {
        if (!isUnconfirmed(error)) {
          settled(openWrite)
          return { kind: 'refused', error }
        }
        await reload?.().catch(() => undefined)
        settled(openWrite)
        return { kind: 'unanswered' }
      }
    },
    [confirmed],
  )

  const retry = useCallback(() => again(true), [again])

  const submit = useCallback(
    async (body: Body): Promise<WriteResult<Result>> => {
      const before = current.current
      if (before.phase === 'sending' || before.phase === 'checking') return { kind: 'busy' }
      if (before.phase === 'unconfirmed') return before.attempt !== null && sameBody(before.attempt.body, body) ? again(false) : { kind: 'changed' }
      const { kind, scope, endpoint, readBack, keyLost } = latest.current
      const safety = safetyOf(endpoint, body)
      if (safety === 'plain') return sendPlain(body)
      const field = keyFieldOf(safety)
      const attempt = drawAttempt(kind, scope, body)
      if (keyLost !== undefined && !attempt.key.ensurePersisted()) {
        attempt.end()
        return { kind: 'refused', error: new NotSent(keyLost) }
      }
      move({ type: 'send', attempt })
      setRecorded(false)
      if (!isServiceKey(field) && readBack !== undefined) keepAttemptPlan(beforeKind(kind), scope, { before: await readQuietly(readBack, body) })
      return send(attempt, false)
    },
    [again, move, send, sendPlain],
  )

  return {
    phase: state.phase,
    locked: state.phase !== 'open',
    busy: state.phase === 'sending' || state.phase === 'checking',
    body: state.attempt?.body ?? null,
    check: state.phase === 'open' ? null : check,
    where: options.readBack?.where ?? null,
    recorded,
    submit,
    run: useCallback(async (body: Body) => outcomeOf(await submit(body), latest.current.failure), [submit]),
    retry,
    startAgain: useCallback(() => {
      setRecorded(false)
      move({ type: 'start-again' })
    }, [move]),
    cancel: useCallback(() => {
      setRecorded(false)
      move({ type: 'cancel' })
    }, [move]),
  }
}
