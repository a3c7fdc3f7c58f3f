// The rules on the bearer token: expiry and the device clock's skew.

export const ClockSkewThresholdSec = 300

export interface SkewInfo {
  isSkewed: boolean
  skewSec: number
  deviceTime?: Date
  serverTime?: Date
}

interface Payload {
  exp?: number
  iat?: number
}

function decodePayload(token: string): Payload | null {
  try {
    const part = token.split('.')[1]
    const base64 = part.replace(/-/g, '+').replace(/_/g, '/').padEnd(Math.ceil(part.length / 4) * 4, '=')
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))
    return JSON.parse(new TextDecoder().decode(bytes)) as Payload
  } catch (error) {
    console.error('Error parsing token:', error)
    return null
  }
}

export function isTokenExpired(token: string, nowMs = Date.now()): boolean {
  const payload = decodePayload(token)
  if (typeof payload?.exp !== 'number') return true
  return payload.exp < Math.floor(nowMs / 1000)
}

export function detectClockSkew(token: string, nowMs = Date.now()): SkewInfo {
  const payload = decodePayload(token)
  if (typeof payload?.exp !== 'number' || typeof payload.iat !== 'number') return { isSkewed: false, skewSec: 0 }
  const now = nowMs / 1000
  const skew = now - payload.iat
  const skewSec = Math.round(skew)
  if (!(payload.exp < now && skew > ClockSkewThresholdSec)) return { isSkewed: false, skewSec }
  return { isSkewed: true, skewSec, deviceTime: new Date(nowMs), serverTime: new Date(payload.iat * 1000) }
}

export function hasRole(user: { roleString?: unknown } | null | undefined, role: number | string): boolean {
  if (typeof user?.roleString !== 'string') return false
  return user.roleString.split(',').some((id) => id.trim() === String(role))
}

// A mask of the sign-in name for the logs.
export function maskIdentifier(identifier: string): string {
  const text = identifier.trim()
  if (text === '') return ''
  const at = text.indexOf('@')
  if (at >= 0) return `${text.charAt(0)}***@${text.slice(at + 1)}`
  if (text.length <= 2) return '**'
  return `${text.charAt(0)}***${text.charAt(text.length - 1)}`
}

export const isHostUser = (username: string | undefined): boolean => (username ?? '').trim().toLowerCase() === 'host'
