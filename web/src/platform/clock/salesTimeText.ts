import type { ClockValidation } from './trustedServerClock.ts'

const WarningBelowMs = 600_000

export type ChipStyle = 'valid' | 'warning' | 'invalid'

export function remainingText(remainingMs: number): string | null {
  if (!Number.isFinite(remainingMs) || remainingMs <= 0) return null
  const minutes = Math.ceil(remainingMs / 60_000)
  if (minutes < 60) return `${String(minutes)}m`
  const hours = Math.floor(minutes / 60)
  const rest = minutes % 60
  return rest === 0 ? `${String(hours)}h` : `${String(hours)}h ${String(rest)}m`
}

export function chipStyle(status: ClockValidation): ChipStyle {
  if (!status.valid) return 'invalid'
  return status.remainingMs <= WarningBelowMs ? 'warning' : 'valid'
}

export function chipTooltip(status: ClockValidation): string {
  if (!status.valid) return status.message
  const remaining = remainingText(status.remainingMs)
  return remaining ? `Trusted sales time, valid for ${remaining}` : 'Trusted sales time'
}

export function timeText(status: ClockValidation): string | null {
  return status.trusted ? status.trusted.iso.slice(11, 19) : null
}
