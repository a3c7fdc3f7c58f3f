import { useEffect, useRef, useState } from 'react'

// A long list shows `step` rows at first and `step` more whenever its end
// comes within `marginPx` of the view; a new `resetKey` starts again.
export function useIncrementalRows(total: number, resetKey: unknown, step = 50, marginPx = 200) {
  const [shown, setShown] = useState(step)
  const [lastKey, setLastKey] = useState(resetKey)
  const endMarker = useRef<HTMLDivElement>(null)
  if (lastKey !== resetKey) {
    setLastKey(resetKey)
    setShown(step)
  }
  const hasMore = shown < total
  useEffect(() => {
    const marker = endMarker.current
    if (!marker || !hasMore || typeof IntersectionObserver === 'undefined') return
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) setShown((count) => count + step)
      },
      { rootMargin: `0px 0px ${String(marginPx)}px 0px` },
    )
    observer.observe(marker)
    return () => {
      observer.disconnect()
    }
  }, [hasMore, step, marginPx, shown])
  return { shown: Math.min(shown, total), hasMore, endMarker }
}
