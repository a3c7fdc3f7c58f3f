import type { ApprovalSession } from '../../shared/approvals/index.ts'

// The payload of a session read as JSON; its text itself when it is not a JSON object.
export function payloadOf(session: ApprovalSession): Record<string, unknown> | string {
  try {
    const parsed = JSON.parse(session.payload) as unknown
    return typeof parsed === 'object' && parsed !== null && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : session.payload
  } catch {
    return session.payload
  }
}

const valueText = (value: unknown): string =>
  typeof value === 'string' ? value : typeof value === 'number' || typeof value === 'boolean' ? String(value) : JSON.stringify(value)

// "key: value · key: value", or the text itself.
export function detailsText(session: ApprovalSession): string {
  const payload = payloadOf(session)
  if (typeof payload === 'string') return payload
  return Object.entries(payload)
    .map(([key, value]) => `${key}: ${valueText(value)}`)
    .join(' · ')
}

export const discountPercent = (amount: unknown, total: unknown): string => {
  const share = Number(total) > 0 ? (Number(amount) / Number(total)) * 100 : 0
  return `${share.toFixed(1)}%`
}

// Time left as "<m>m <s>s" or "<s>s"; "Expired" once past.
export function timeLeft(expiresOn: string | null, now: number): string {
  const left = Math.floor(((expiresOn === null ? Number.NaN : Date.parse(expiresOn)) - now) / 1000)
  if (!Number.isFinite(left) || left <= 0) return 'Expired'
  const minutes = Math.floor(left / 60)
  return minutes > 0 ? `${String(minutes)}m ${String(left % 60)}s` : `${String(left)}s`
}

export const isExpired = (session: ApprovalSession, now: number): boolean => session.expiresOn !== null && Date.parse(session.expiresOn) <= now

export const initials = (name: string): string =>
  name
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word.charAt(0).toUpperCase())
    .join('')
