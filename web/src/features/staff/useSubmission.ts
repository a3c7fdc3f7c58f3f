import { useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'

// One submission at a time; the dialog shows a refusal in the service's words.
export function useSubmission(fallback: string) {
  const [busy, setBusy] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const submit = async (work: () => Promise<unknown>): Promise<boolean> => {
    if (busy) return false
    setBusy(true)
    setError(null)
    try {
      await work()
      return true
    } catch (failure) {
      setError(describeError(failure, fallback))
      return false
    } finally {
      setBusy(false)
    }
  }
  return { busy, error, submit }
}
