import { useEffect, useState, type RefObject } from 'react'
import { headerAfterScroll, HeaderShown } from './headerOnScroll.ts'

// The page itself scrolls the document; anything else is an element.
const scrolledBox = (target: EventTarget | null): Element | null => (target instanceof Element ? target : document.scrollingElement)

// A list whose header hides grows taller, and at its end the browser pulls it
// back up by that much: that is no scroll up of the cashier's.
const atEnd = (box: Element): boolean => box.scrollTop + box.clientHeight >= box.scrollHeight - 1

// Follows the scrolling of the page and of the screen's own scrolled parts
// (the product list); only while `enabled` (a narrow screen). Dialogs portalled
// out of the screen do not count.
export function useHidingHeader(root: RefObject<HTMLElement | null>, enabled: boolean): boolean {
  const [hidden, setHidden] = useState(false)
  useEffect(() => {
    const element = root.current
    if (!enabled || element === null) return
    let state = HeaderShown
    const scrolled = (event: Event): void => {
      const box = scrolledBox(event.target)
      if (box === null || (state.hidden && atEnd(box))) return
      state = headerAfterScroll(state, box.scrollTop)
      setHidden(state.hidden)
    }
    const options = { capture: true, passive: true }
    element.addEventListener('scroll', scrolled, options)
    window.addEventListener('scroll', scrolled, { passive: true })
    return () => {
      element.removeEventListener('scroll', scrolled, options)
      window.removeEventListener('scroll', scrolled)
      setHidden(false)
    }
  }, [root, enabled])
  return enabled && hidden
}
