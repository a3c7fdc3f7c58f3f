import { useEffect } from 'react'

const ActivityEvents = ['mousemove', 'mousedown', 'keydown', 'touchstart', 'scroll'] as const

// Runs `onIdle` after `minutes` without activity; 0 or less turns it off.
export function useIdleSignOut(active: boolean, minutes: number, onIdle: () => void): void {
  useEffect(() => {
    if (!active || !(minutes > 0)) return
    let timer = 0
    const restart = (): void => {
      window.clearTimeout(timer)
      timer = window.setTimeout(onIdle, minutes * 60_000)
    }
    restart()
    for (const name of ActivityEvents) window.addEventListener(name, restart, { passive: true })
    return () => {
      window.clearTimeout(timer)
      for (const name of ActivityEvents) window.removeEventListener(name, restart)
    }
  }, [active, minutes, onIdle])
}
