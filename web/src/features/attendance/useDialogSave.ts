import { useState } from 'react'
import { reportOutcome, useSingleFlight, type FlightAction } from '../../kit/singleFlight.ts'

// A dialog's one save: its failure stays in the dialog, its success is
// announced and closes it.
export function useDialogSave(onClose: () => void) {
  const flight = useSingleFlight()
  const [error, setError] = useState<string | null>(null)
  const save = async <T,>(action: FlightAction<T>): Promise<void> => {
    const outcome = await flight.start(action, { quiet: true })
    if (outcome.kind === 'failed') setError(outcome.message)
    else if (outcome.kind !== 'ignored') {
      reportOutcome(outcome)
      onClose()
    }
  }
  return { busy: flight.busy, error, setError, save }
}
