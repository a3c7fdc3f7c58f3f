import { is_browser_runtime } from '../runtime/runtime.ts'
import { dateKeyOf, isoOf, monotonicNow, parseServerLocalTime } from './serverLocalTime.ts'

export const ServerLocalTimeHeader = 'X-Server-Local-Time'
export const OfflineSalesUnavailableText = 'Offline sales unavailable. Connect to the internet to revalidate sales.'
export const DefaultWindowMinutes = 60

export interface ClockSnapshot {
  serverLocalTime: string
  serverWallClockMs: number
  serverDateKey: string
  capturedMonotonicMs: number
  capturedAtMs: number
}

export interface TrustedTime {
  elapsedMs: number
  wallClockMs: number
  iso: string
  dateKey: string
  capturedDateKey: string
}

export type ValidationReason = 'missing' | 'expired' | 'business-day-changed'

export interface ClockValidation {
  valid: boolean
  reason: ValidationReason | null
  message: string
  remainingMs: number
  trusted?: TrustedTime
}

interface Moment {
  monotonicNow?: number
  capturedAtMs?: number
}

type Listener = (snapshot: ClockSnapshot) => void

let snapshot: ClockSnapshot | null = null
const listeners = new Set<Listener>()

function trustedAt(current: ClockSnapshot, now: number): TrustedTime {
  const elapsedMs = Math.max(0, now - current.capturedMonotonicMs)
  const wallClockMs = current.serverWallClockMs + elapsedMs
  return { elapsedMs, wallClockMs, iso: isoOf(wallClockMs), dateKey: dateKeyOf(wallClockMs), capturedDateKey: current.serverDateKey }
}

function invalid(reason: ValidationReason, trusted?: TrustedTime): ClockValidation {
  return { valid: false, reason, message: OfflineSalesUnavailableText, remainingMs: 0, ...(trusted ? { trusted } : {}) }
}

export const TrustedServerClock = {
  capture(text: string, moment: Moment = {}): ClockSnapshot | null {
    const parsed = parseServerLocalTime(text)
    if (parsed === null) return null
    const now = moment.monotonicNow ?? monotonicNow()
    // The trusted clock never runs backwards.
    const wallClock = snapshot ? Math.max(parsed, trustedAt(snapshot, now).wallClockMs) : parsed
    snapshot = {
      serverLocalTime: text,
      serverWallClockMs: wallClock,
      serverDateKey: dateKeyOf(wallClock),
      capturedMonotonicMs: now,
      capturedAtMs: moment.capturedAtMs ?? Date.now(),
    }
    const copy = { ...snapshot }
    listeners.forEach((listener) => {
      listener(copy)
    })
    return copy
  },

  updateFromResponseHeaders(headers: Headers): ClockSnapshot | null {
    const text = headers.get(ServerLocalTimeHeader)
    return text ? TrustedServerClock.capture(text) : null
  },

  getSnapshot(): ClockSnapshot | null {
    return snapshot ? { ...snapshot } : null
  },

  getTrustedCurrentTime(moment: Moment = {}): TrustedTime | null {
    return snapshot ? trustedAt(snapshot, moment.monotonicNow ?? monotonicNow()) : null
  },

  validate(windowMinutes: number = DefaultWindowMinutes, moment: Moment = {}): ClockValidation {
    const trusted = TrustedServerClock.getTrustedCurrentTime(moment)
    if (!trusted) return invalid('missing')
    const windowMs = Math.max(1, windowMinutes || DefaultWindowMinutes) * 60_000
    if (trusted.elapsedMs >= windowMs) return invalid('expired', trusted)
    // A browser tab may stay open overnight; the desktop host and mobile shell revalidate by window only.
    if (is_browser_runtime() && trusted.dateKey !== trusted.capturedDateKey) return invalid('business-day-changed', trusted)
    return { valid: true, reason: null, message: '', remainingMs: Math.max(0, windowMs - trusted.elapsedMs), trusted }
  },

  getOfflineCapturedAt(windowMinutes: number = DefaultWindowMinutes): string {
    const result = TrustedServerClock.validate(windowMinutes)
    if (!result.valid || !result.trusted) throw new Error(OfflineSalesUnavailableText)
    return result.trusted.iso
  },

  subscribe(listener: Listener): () => void {
    listeners.add(listener)
    return () => {
      listeners.delete(listener)
    }
  },

  // For tests: forget the capture.
  reset(): void {
    snapshot = null
  },
} as const

const WindowSettingNames = [
  'offlineSalesValidationWindowMinutes',
  'offlineValidationWindowMinutes',
  'offlineSalesWindowMinutes',
] as const

const NativeWindowLimit = 480
const BrowserWindowLimit = 10_080

export function resolveValidationWindow(settings: Partial<Record<string, unknown>> | null | undefined): number {
  const name = WindowSettingNames.find((key) => settings?.[key] !== undefined && settings[key] !== null)
  const value = name ? Number(settings?.[name]) : NaN
  const limit = is_browser_runtime() ? BrowserWindowLimit : NativeWindowLimit
  return Number.isInteger(value) && value >= 1 && value <= limit ? value : DefaultWindowMinutes
}
