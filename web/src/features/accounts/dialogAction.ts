import { useState } from 'react'
import { reportOutcome, useSingleFlight, type FlightAction } from '../../kit/singleFlight.ts'

// A dialog's write: one at a time, its failure kept for the dialog to show,
// its success shown as a toast before `onDone`.
export function useDialogAction(onDone: () => void = () => undefined) {
  const flight = useSingleFlight()
  const [error, setError] = useState<string | null>(null)
  const run = async <T,>(action: FlightAction<T>): Promise<void> => {
    const outcome = await flight.start(action, { quiet: true })
    if (outcome.kind === 'failed') setError(outcome.message)
    if (outcome.kind === 'done' || outcome.kind === 'done-stale') {
      setError(null)
      reportOutcome(outcome)
      onDone()
    }
  }
  return { busy: flight.busy, error, setError, run }
}
