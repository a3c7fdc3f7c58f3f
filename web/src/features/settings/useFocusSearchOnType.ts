import { useEffect, type RefObject } from 'react'

function typingTarget(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false
  return target.isContentEditable || ['INPUT', 'TEXTAREA', 'SELECT'].includes(target.tagName)
}

// A printable key typed outside a field moves the focus into the search box,
// where the key lands; Escape in the box empties and leaves it.
export function useFocusSearchOnType(input: RefObject<HTMLInputElement | null>, active: boolean, onEscape: () => void): void {
  useEffect(() => {
    if (!active) return
    const onKey = (event: KeyboardEvent): void => {
      if (event.key === 'Escape' && event.target === input.current) {
        onEscape()
        input.current?.blur()
        return
      }
      if (event.key.length !== 1 || event.ctrlKey || event.altKey || event.metaKey || typingTarget(event.target)) return
      input.current?.focus()
    }
    window.addEventListener('keydown', onKey)
    return () => {
      window.removeEventListener('keydown', onKey)
    }
  }, [input, active, onEscape])
}
