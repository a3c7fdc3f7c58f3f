import { useEffect } from 'react'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'
import { AppZoomManager, logZoomFailure } from './appZoomManager.ts'

const ZoomKeys: Readonly<Record<string, () => Promise<number>>> = {
  '+': AppZoomManager.zoomIn,
  '=': AppZoomManager.zoomIn,
  '-': AppZoomManager.zoomOut,
  _: AppZoomManager.zoomOut,
  '0': AppZoomManager.reset,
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
      zoom().catch(logZoomFailure)
    }
    window.addEventListener('keydown', onKey)
    return () => {
      window.removeEventListener('keydown', onKey)
    }
  }, [])
  return null
}
