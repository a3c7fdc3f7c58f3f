import { identityHeaders, storedAccessToken } from './requestIdentity.ts'

// The headers of a signed-in request to the business service.
export function authenticatedHeaders(withOutlet = true): Record<string, string> {
  const token = storedAccessToken()
  return {
    'Content-Type': 'application/json',
    ...identityHeaders(withOutlet),
    ...(token ? { Authorization: `Bearer ${token}` } : {}),
  }
}
