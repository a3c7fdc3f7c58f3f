import { storedAccessToken } from '../../platform/api/requestIdentity.ts'
import { isTokenExpired } from '../../platform/auth/token.ts'

// Uploads need a live session: a missing token counts as an expired one.
export function hasSignedInSession(): boolean {
  const token = storedAccessToken()
  return token !== null && token !== '' && !isTokenExpired(token)
}
