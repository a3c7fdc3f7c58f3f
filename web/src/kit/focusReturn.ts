// Where focus goes back to when a dialog closes. A dialog opened from a menu
// item returns focus to the menu's button, since the item is gone by then.
let lastFocused: HTMLElement | null = null

const inMenu = (element: Element): boolean => element.closest('[role="menu"]') !== null

if (typeof document !== 'undefined') {
  document.addEventListener(
    'focusin',
    (event) => {
      if (!(event.target instanceof HTMLElement)) return
      // A menu's button does not take focus when pressed: the open menu names it.
      const menuButton = document.querySelector<HTMLElement>('[aria-haspopup="menu"][aria-expanded="true"]')
      lastFocused = inMenu(event.target) ? (menuButton ?? lastFocused) : event.target
    },
    true,
  )
}

export function focusBeforeOpening(): HTMLElement | null {
  const active = document.activeElement
  if (active instanceof HTMLElement && active !== document.body && !inMenu(active)) return active
  return lastFocused?.isConnected ? lastFocused : null
}
