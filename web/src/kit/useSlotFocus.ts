import { useLayoutEffect, useRef, type RefObject } from 'react'

const SlotKeyAttribute = 'data-slot-key'

// Marks a slot reused by place (a virtual table's row, a till's tile) with the
// key of the item it shows now.
export const slotKey = (key: string | number): { 'data-slot-key': string } => ({ [SlotKeyAttribute]: String(key) })

const slotOf = (element: Element): HTMLElement | null => element.closest<HTMLElement>(`[${SlotKeyAttribute}]`)

// The same part of another slot: the slot itself, or the one element in it of
// the same classes (its add button, its quantity's plus).
function samePart(slot: HTMLElement, wasSlot: boolean, part: HTMLElement): HTMLElement | null {
  if (wasSlot) return slot
  return [...slot.querySelectorAll<HTMLElement>('*')].find((element) => element.className === part.className && element.tabIndex >= 0) ?? null
}

// Slots drawn by place show another item after the list changes under them.
// Focus follows the item it was on to the slot that shows it now, or leaves
// the list when that item is no longer shown, so Enter or Space never acts on
// an item the user did not pick. Checked after every render of the list, before
// the browser paints.
export function useSlotFocus(container: RefObject<HTMLElement | null>): (event: { target: EventTarget }) => void {
  const focused = useRef<string | null>(null)
  useLayoutEffect(() => {
    const active = document.activeElement
    const box = container.current
    const slot = active instanceof HTMLElement && box?.contains(active) ? slotOf(active) : null
    const key = focused.current
    if (slot === null || key === null) {
      focused.current = null
      return
    }
    if (slot.getAttribute(SlotKeyAttribute) === key) return
    const now = [...(box?.querySelectorAll<HTMLElement>(`[${SlotKeyAttribute}]`) ?? [])].find((other) => other.getAttribute(SlotKeyAttribute) === key)
    const target = now === undefined ? null : samePart(now, active === slot, active as HTMLElement)
    target?.focus({ preventScroll: true })
    // A part that cannot take focus (a disabled button) leaves it where it was.
    if (target === null || document.activeElement !== target) {
      focused.current = null
      ;(active as HTMLElement).blur()
    }
  })
  return (event) => {
    const slot = event.target instanceof HTMLElement ? slotOf(event.target) : null
    focused.current = slot?.getAttribute(SlotKeyAttribute) ?? null
  }
}
