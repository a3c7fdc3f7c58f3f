import { useEffect, useState } from 'react'

// The selling screen's narrow layout (the cart in a drawer) at 768 px and below.
export const NarrowQuery = '(max-width: 768px)'

const matches = (): boolean => typeof window.matchMedia === 'function' && window.matchMedia(NarrowQuery).matches

export function useNarrowLayout(): boolean {
  const [narrow, setNarrow] = useState(matches)
  useEffect(() => {
    if (typeof window.matchMedia !== 'function') return
    const query = window.matchMedia(NarrowQuery)
    const changed = (): void => {
      setNarrow(query.matches)
    }
    changed()
    query.addEventListener('change', changed)
    return () => {
      query.removeEventListener('change', changed)
    }
  }, [])
  return narrow
}
