import type { ApiRequestOptions } from '../api/apiClient.ts'
import { getAuthenticatedHeaders } from './storedSession.ts'

// A call as the signed-in user: identity and a checked bearer token (an
// expired one signs out); without the outlet where a request must not name one.
export function signedIn(withOutlet = true): ApiRequestOptions {
  const headers = getAuthenticatedHeaders()
  if (!withOutlet) delete headers.OutletId
  return { identity: 'none', authorization: 'none', headers }
}
