import { useState } from 'react'
import type { Checked } from './keypadRules.ts'

// A keypad's entered text and the refusal of its last check; typing clears the refusal.
export function useCheckedEntry<T>(initial: string, check: (text: string) => Checked<T>, onAccept: (value: T) => void) {
  const [text, setTextOnly] = useState(initial)
  const [error, setError] = useState<string | null>(null)
  return {
    text,
    error,
    setText: (next: string) => {
      setTextOnly(next)
      setError(null)
    },
    apply: () => {
      const checked = check(text)
      if (checked.ok) onAccept(checked.value)
      else setError(checked.message)
    },
  }
}
