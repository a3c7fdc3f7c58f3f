import type { ClockValidation } from '../../../platform/clock/trustedServerClock.ts'
import { remainingText, timeText } from '../../../platform/clock/salesTimeText.ts'
import type { ToastType } from '../../../kit/Toast.tsx'
import { productDataExpired } from './offlineValidation.ts'

// What the till says and does as the connection comes and goes.

export const ConnectionToastMs = 3_000
export const OfflineStatusRecheckMs = 30_000
export const RevalidationSpacingMs = 60_000

export function connectionToast(online: boolean, offlineCaptureAllowed: boolean): { text: string; type: ToastType } {
  if (online) return { text: offlineCaptureAllowed ? 'Connection restored. Syncing offline sales...' : 'Connection restored.', type: 'success' }
  return { text: offlineCaptureAllowed ? 'Connection lost. Sales will be queued.' : 'Connection lost. Sales are unavailable while offline.', type: 'warning' }
}

// How long before the trusted clock runs out the till renews it: a tenth of
// the window, between 10 s and 2 minutes.
export function revalidationMarginMs(windowMinutes: unknown): number {
  const twoMinutes = 2 * 60_000
  if (typeof windowMinutes !== 'number' || !Number.isFinite(windowMinutes) || windowMinutes <= 0) return twoMinutes
  return Math.min(twoMinutes, Math.max(10_000, windowMinutes * 60_000 * 0.1))
}

export function revalidationDue(clock: ClockValidation, windowMinutes: unknown, lastAttemptAt: number | null, now: number): boolean {
  if (lastAttemptAt !== null && now - lastAttemptAt < RevalidationSpacingMs) return false
  return !clock.valid || clock.remainingMs <= revalidationMarginMs(windowMinutes)
}

export interface OfflineStatus {
  tone: 'danger' | 'info'
  title: string
  detail: string
  clockLine: string | null
}

const DefaultWindowMs = 60 * 60_000

// The banner while offline: whether sales can go on from the cached catalogue, and for how long.
export function offlineStatus(downloadedAt: number | null | undefined, windowMinutes: number, clock: ClockValidation, now: number): OfflineStatus {
  if (productDataExpired(downloadedAt, windowMinutes, now)) {
    return {
      tone: 'danger',
      title: 'Offline — sales unavailable.',
      detail: 'Product data has expired or was never loaded on this device. Connect to the internet to continue selling.',
      clockLine: null,
    }
  }
  if (!clock.valid) return { tone: 'danger', title: 'Offline — sales unavailable.', detail: clock.message, clockLine: null }
  const windowMs = windowMinutes > 0 ? windowMinutes * 60_000 : DefaultWindowMs
  const dataLeft = remainingText(windowMs - (now - Number(downloadedAt)))
  const clockLeft = remainingText(clock.remainingMs)
  const time = timeText(clock)
  return {
    tone: 'info',
    title: 'Offline mode.',
    detail: dataLeft === null ? 'Selling from cached product data.' : `Selling from cached product data. ${dataLeft} remaining.`,
    clockLine: time === null ? null : `Trusted sales time: ${time}${clockLeft === null ? '' : ` · valid for ${clockLeft}.`}`,
  }
}

// What the till last did about the connection, kept for the page's life: the
// selling screen is mounted again as the application settles, and neither the
// toast nor the refresh should repeat for the same state.
export interface ConnectionMemory {
  announced: 'online' | 'offline' | null
  refreshedAt: number | null
}

export function connectionStep(memory: ConnectionMemory, report: 'online' | 'offline', now: number): { toast: boolean; refresh: boolean; memory: ConnectionMemory } {
  const changed = memory.announced !== report
  const refresh = report === 'online' && (changed || memory.refreshedAt === null || now - memory.refreshedAt >= RevalidationSpacingMs)
  // Online from the start is nothing to tell: "restored" follows only a loss.
  const toast = changed && (report === 'offline' || memory.announced === 'offline')
  return { toast, refresh, memory: { announced: report, refreshedAt: refresh ? now : memory.refreshedAt } }
}
