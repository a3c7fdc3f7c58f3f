import type { ClockValidation } from './trustedServerClock.ts'
import { chipStyle, chipTooltip, remainingText, timeText } from './salesTimeText.ts'

export function TrustedSalesTimeChip({ status, compact = false }: { status: ClockValidation; compact?: boolean }) {
  const time = timeText(status)
  const remaining = status.valid ? remainingText(status.remainingMs) : null
  return (
    <span role="status" className={`sales-time-chip sales-time-chip--${chipStyle(status)}`} title={chipTooltip(status)}>
      <span aria-hidden="true">{status.valid ? '🕒' : '⚠'}</span> Sales time {time ?? 'not validated'}
      {!compact && remaining ? ` ${remaining}` : ''}
    </span>
  )
}
