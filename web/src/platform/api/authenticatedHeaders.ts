import { identityHeaders, storedAccessToken } from './requestIdentity.ts'

// The headers of a signed-in request to the business service.
export function authenticatedHeaders(): Record<string, string> {
  const token = storedAccessToken()
  return {
    'Content-Type': 'application/json',
    ...identityHeaders(true),
    ...(token ? { Authorization: `Bearer ${token}` } : {}),
  }
}
