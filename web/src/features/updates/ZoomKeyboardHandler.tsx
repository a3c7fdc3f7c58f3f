import { useEffect } from 'react'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'
import { AppZoomManager } from './appZoomManager.ts'

const ZoomKeys: Readonly<Record<string, () => Promise<number>>> = {
  '+': AppZoomManager.zoomIn,
  '=': AppZoomManager.zoomIn,
  '-': AppZoomManager.zoomOut,
  _: AppZoomManager.zoomOut,
  '0': AppZoomManager.reset,
}

function logFailure(error: unknown): void {
  console.warn('AppZoomManager: failed to apply zoom', error)
}

// Renders nothing: applies the stored zoom and follows the zoom keys.
export function ZoomKeyboardHandler(): null {
  useEffect(() => {
    if (!is_desktop_host()) return undefined
    AppZoomManager.initialize().catch((error: unknown) => {
      console.warn('AppZoomManager: failed to initialize zoom', error)
    })
    const onKey = (event: KeyboardEvent): void => {
      if (!event.ctrlKey && !event.metaKey) return
      const zoom = ZoomKeys[event.key] as (() => Promise<number>) | undefined
      if (!zoom) return
      event.preventDefault()
      zoom().catch(logFailure)
    }
    window.addEventListener('keydown', onKey)
    return () => {
      window.removeEventListener('keydown', onKey)
    }
  }, [])
  return null
}
