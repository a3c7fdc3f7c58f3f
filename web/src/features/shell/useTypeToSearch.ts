import { useEffect, useState } from 'react'

const ClearAfterMs = 3_000

function typingTarget(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false
  return target.isContentEditable || ['INPUT', 'TEXTAREA', 'SELECT'].includes(target.tagName)
}

// Keys typed outside input fields build a search that clears itself after a pause.
export function useTypeToSearch(resetKey: string): [string, (query: string) => void] {
  const [search, setSearch] = useState({ query: '', resetKey })
  const query = search.resetKey === resetKey ? search.query : ''
  useEffect(() => {
    let timer = 0
    const onKey = (event: KeyboardEvent): void => {
      if (typingTarget(event.target) || event.ctrlKey || event.altKey || event.metaKey) return
      const update = (next: (current: string) => string): void => {
        setSearch((current) => ({ resetKey, query: next(current.resetKey === resetKey ? current.query : '') }))
      }
      if (event.key === 'Escape') update(() => '')
      else if (event.key === 'Backspace') update((current) => current.slice(0, -1))
      else if (event.key.length === 1) {
        update((current) => current + event.key)
        window.clearTimeout(timer)
        timer = window.setTimeout(() => {
          update(() => '')
        }, ClearAfterMs)
      }
    }
    window.addEventListener('keydown', onKey)
    return () => {
      window.clearTimeout(timer)
      window.removeEventListener('keydown', onKey)
    }
  }, [resetKey])
  return [query, (next) => {
    setSearch({ query: next, resetKey })
  }]
}
