import { useEffect } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { useKeyedWrite } from './useKeyedWrite.ts'

// A write the service guards by the state it expects (a status change, a
// check-in, an encounter's closing): it carries no key, and after no answer the
// page reloads and shows what the service now holds instead of offering a retry.

export const UnansweredText = 'The service did not answer. The current state is shown; check it before trying again.'

export type GuardedOutcome<Result> = { kind: 'done'; result: Result } | { kind: 'failed'; text: string } | { kind: 'busy' }

export function useGuardedWrite<Body extends object, Result>(kind: string, scope: string, send: (body: Body, signal: AbortSignal) => Promise<Result>, reload: () => Promise<unknown>, failure: string) {
  const write = useKeyedWrite<Body, Result>({
    kind,
    scope,
    // The key the write piece adds stays at home.
    send: (body, signal) => {
      const sent: Partial<Record<'idempotencyKey', string>> & Body = { ...body }
      delete sent.idempotencyKey
      return send(sent, signal)
    },
    reload,
  })
  const { phase, startAgain } = write
  // A write an earlier page left unanswered is not resent: its state was reloaded.
  useEffect(() => {
    if (phase === 'unconfirmed') startAgain()
  }, [phase, startAgain])

  const run = async (body: Body): Promise<GuardedOutcome<Result>> => {
    const result = await write.submit(body)
    if (result.kind === 'confirmed') return { kind: 'done', result: result.result }
    if (result.kind === 'refused') return { kind: 'failed', text: describeError(result.error, failure) }
    if (result.kind === 'unconfirmed') {
      write.startAgain()
      return { kind: 'failed', text: UnansweredText }
    }
    return { kind: 'busy' }
  }
  return { run, busy: write.busy }
}
