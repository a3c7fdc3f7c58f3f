import { useCallback, useLayoutEffect, useRef } from 'react'

// A function that keeps its identity across renders and calls the latest
// handler given, so a memoised child is not drawn again for a new closure.
// Called only from events and effects, never while rendering.
export function useSteadyCallback<Args extends unknown[], Result>(handler: (...args: Args) => Result): (...args: Args) => Result {
  const latest = useRef(handler)
  useLayoutEffect(() => {
    latest.current = handler
  })
  return useCallback((...args: Args) => latest.current(...args), [])
}
