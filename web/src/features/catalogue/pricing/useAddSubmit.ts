import { useState } from 'react'
import { reportOutcome, useSingleFlight } from '../../../kit/singleFlight.ts'

interface AddAction<Problems> {
  // The draft's problems now; shown from the first save on, so a fixed field
  // loses its text at once.
  problems: Problems
  send: () => Promise<unknown>
  reload: () => Promise<unknown>
  success: string
  failure: string
  onDone: () => void
}

// The save of an add dialog: sent once, a failure kept in the dialog with the
// typed values, a success reported (with a refresh warning when the reload fails).
export function useAddSubmit<Problems extends object>({ problems, send, reload, success, failure, onDone }: AddAction<Problems>) {
  const [tried, setTried] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const flight = useSingleFlight()
  const submit = async () => {
    setTried(true)
    if (Object.keys(problems).length > 0) return
    setError(null)
    const outcome = await flight.start({ run: send, reload, success: () => success, failure }, { quiet: true })
    if (outcome.kind === 'failed') setError(outcome.message)
    else if (outcome.kind !== 'ignored') {
      reportOutcome(outcome)
      onDone()
    }
  }
  return { shown: tried ? problems : ({} as Partial<Problems>), error, busy: flight.busy, submit: () => void submit() }
}
