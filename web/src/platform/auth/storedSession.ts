import { identityHeaders, storedAccessToken } from '../api/requestIdentity.ts'
import { LocalStorageKey } from '../storage/storageKeys.ts'
import { detectClockSkew, isTokenExpired } from './token.ts'

export const TokenExpiredEvent = 'auth:tokenExpired'
export const ClockSkewedEvent = 'auth:clockSkewed'

export function removeSession(): void {
  localStorage.removeItem(LocalStorageKey.accessToken)
  localStorage.removeItem(LocalStorageKey.user)
}

export function endSession(): { success: true } {
  removeSession()
  localStorage.removeItem(LocalStorageKey.menu)
  return { success: true }
}

// An expired sign-in ends and the page starts again; one that only looks
// expired because the device's clock is wrong ends without the reload.
export function handleTokenExpiration(): void {
  try {
    const token = storedAccessToken()
    const skewInfo = token ? detectClockSkew(token) : null
    if (skewInfo?.isSkewed) {
      console.warn('AuthService: token expiry caused by clock skew, suppressing reload')
      removeSession()
      window.dispatchEvent(new CustomEvent(ClockSkewedEvent, { detail: skewInfo }))
      return
    }
    endSession()
    window.dispatchEvent(new CustomEvent(TokenExpiredEvent, { detail: { reason: 'Token expired' } }))
  } catch (error) {
    console.error('Error handling token expiration:', error)
  }
  location.reload()
}

// The identity headers with the bearer token, the token checked first.
export function getAuthenticatedHeaders(): Record<string, string> {
  const headers = identityHeaders(true)
  const token = storedAccessToken()
  if (!token) return headers
  if (isTokenExpired(token)) {
    handleTokenExpiration()
    return headers
  }
  return { ...headers, Authorization: `Bearer ${token}` }
}
