import { useCallback, useRef, useState } from 'react'
import { describeError } from '../platform/api/describeError.ts'
import { showToast } from './toastStore.ts'

export interface FlightAction<T> {
  run: () => Promise<T>
  // Refetches what the action changed; its failure does not undo the action.
  reload?: () => Promise<unknown>
  success: (result: T) => string
  // Shown when the service gives no message of its own.
  failure: string
  // Follows the success text when the reload fails; the page's own words by default.
  refreshWarning?: string
}

export type FlightOutcome<T> =
  | { kind: 'ignored' }
  | { kind: 'done'; result: T; message: string }
  | { kind: 'done-stale'; result: T; message: string; warning: string }
  | { kind: 'failed'; error: unknown; message: string }

export const RefreshWarning = 'The list could not be refreshed; reload the page to see the change.'

// One action at a time: a second start while one runs is ignored. A failure
// shows the service's message, else the action's own text; an action that
// succeeded is reported as done even when the reload after it fails.
export function createSingleFlight() {
  let running = false
  return {
    get running() {
      return running
    },
    async start<T>(action: FlightAction<T>): Promise<FlightOutcome<T>> {
      if (running) return { kind: 'ignored' }
      running = true
      try {
        let result: T
        try {
          result = await action.run()
        } catch (error) {
          return { kind: 'failed', error, message: describeError(error, action.failure) }
        }
        const message = action.success(result)
        if (action.reload) {
          try {
            await action.reload()
          } catch {
            return { kind: 'done-stale', result, message, warning: action.refreshWarning ?? RefreshWarning }
          }
        }
        return { kind: 'done', result, message }
      } finally {
        running = false
      }
    },
  }
}

export function reportOutcome(outcome: FlightOutcome<unknown>): void {
  if (outcome.kind === 'done') showToast(outcome.message, 'success')
  else if (outcome.kind === 'done-stale') showToast(`${outcome.message} ${outcome.warning}`, 'warning')
  else if (outcome.kind === 'failed') showToast(outcome.message, 'error')
}

// The hook of a view: `busy` while its action runs, outcomes shown as toasts
// unless the caller shows them itself (`quiet`).
export function useSingleFlight() {
  const flight = useRef(createSingleFlight())
  const [busy, setBusy] = useState(false)
  const start = useCallback(async <T,>(action: FlightAction<T>, options: { quiet?: boolean } = {}): Promise<FlightOutcome<T>> => {
    if (flight.current.running) return { kind: 'ignored' }
    setBusy(true)
    const outcome = await flight.current.start(action)
    setBusy(false)
    if (!options.quiet) reportOutcome(outcome)
    return outcome
  }, [])
  return { busy, start }
}
