import { useRef } from 'react'

// Counts presses of a hidden support gesture. `withinMs` is measured from the
// previous press, or from the first press of the run when `fromFirst` is set.
export function useRepeatedPress(count: number, withinMs: number, fromFirst: boolean, onComplete: () => void): () => boolean {
  const run = useRef({ presses: 0, first: 0, last: 0 })
  return () => {
    const now = Date.now()
    const state = run.current
    const since = now - (fromFirst ? state.first : state.last)
    if (state.presses === 0 || since > withinMs) {
      run.current = { presses: 1, first: now, last: now }
      return false
    }
    state.presses += 1
    state.last = now
    if (state.presses < count) return false
    run.current = { presses: 0, first: 0, last: 0 }
    onComplete()
    return true
  }
}
