import { callHost } from '../../platform/host/hostBridge.ts'
import { HostCommand } from '../../platform/host/hostCommands.ts'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'

export const ZoomRange = { default: 1, min: 0.75, max: 1.5, step: 0.1 } as const

function clamp(factor: number): number {
  const bounded = Math.min(ZoomRange.max, Math.max(ZoomRange.min, factor))
  return Math.round(bounded * 100) / 100
}

async function apply(factor: number): Promise<void> {
  const reply = await callHost<null>(HostCommand.setWebviewZoom, { value: factor })
  if (!reply.ok) throw new Error(reply.error)
}

export function logZoomFailure(error: unknown): void {
  console.warn('AppZoomManager: failed to apply zoom', error)
}

export const AppZoomManager = {
  getZoom(): number {
    const stored = Number(localStorage.getItem(LocalStorageKey.appZoom) ?? Number.NaN)
    return Number.isFinite(stored) && stored > 0 ? clamp(stored) : ZoomRange.default
  },

  // The stored factor stays even when the host could not apply it: the next start applies it again.
  async setZoom(factor: number): Promise<number> {
    const next = clamp(factor)
    localStorage.setItem(LocalStorageKey.appZoom, String(next))
    if (is_desktop_host()) await apply(next)
    return next
  },

  async initialize(): Promise<number> {
    return is_desktop_host() ? AppZoomManager.setZoom(AppZoomManager.getZoom()) : ZoomRange.default
  },

  zoomIn: (): Promise<number> => AppZoomManager.setZoom(AppZoomManager.getZoom() + ZoomRange.step),
  zoomOut: (): Promise<number> => AppZoomManager.setZoom(AppZoomManager.getZoom() - ZoomRange.step),
  reset: (): Promise<number> => AppZoomManager.setZoom(ZoomRange.default),
} as const
