import { AuthService } from './authService.ts'

// A signed-in JSON request's headers; without the outlet where a request must not name one.
export function authenticatedHeaders(withOutlet = true): Record<string, string> {
  const headers: Record<string, string> = { 'Content-Type': 'application/json', ...AuthService.getAuthenticatedHeaders() }
  if (!withOutlet) delete headers.OutletId
  return headers
}
