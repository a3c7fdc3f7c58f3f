import { useEffect, useLayoutEffect, useRef, type RefObject } from 'react'

const isEditable = (target: EventTarget | null): boolean =>
  target instanceof HTMLElement && (target.isContentEditable || target.closest('input, textarea, select, [contenteditable="true"]') !== null)

// A dialog of the kit (or any other) is open: its keys are its own.
const dialogOpen = (): boolean => document.querySelector('[role="dialog"], [role="alertdialog"]') !== null

export interface TypeToSearchOptions {
  value: string
  onChange: (value: string) => void
  // Off while false, for example while the page shows a form of its own.
  enabled?: boolean
}

// A list page's search box takes the printable keys typed outside any input
// (without Ctrl, Alt or Meta); Escape clears the search. Both are off while a
// dialog is open.
export function useTypeToSearch(input: RefObject<HTMLInputElement | null>, { value, onChange, enabled = true }: TypeToSearchOptions): void {
  const latest = useRef({ value, onChange })
  useLayoutEffect(() => {
    latest.current = { value, onChange }
  })
  useEffect(() => {
    if (!enabled) return
    const onKeyDown = (event: KeyboardEvent): void => {
      if (event.defaultPrevented || dialogOpen()) return
      if (event.key === 'Escape') {
        if (latest.current.value === '') return
        latest.current.onChange('')
        return
      }
      if (event.key.length !== 1 || event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return
      if (isEditable(event.target)) return
      event.preventDefault()
      latest.current.onChange(`${latest.current.value}${event.key}`)
      input.current?.focus()
    }
    document.addEventListener('keydown', onKeyDown)
    return () => {
      document.removeEventListener('keydown', onKeyDown)
    }
  }, [enabled, input])
}
