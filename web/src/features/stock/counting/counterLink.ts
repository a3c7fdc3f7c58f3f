import { safeAddress } from '../../../platform/links/safeAddress.ts'

export const NoCounterAddressText = 'The counter web address has not been configured for this Quillmar installation.'

export const hasCounterAddress = (base: string): boolean => safeAddress(base) !== null

// The link a counter opens on their phone: the configured counting page with
// the invitation's token, the business and the session's name.
export function counterLink(base: string, invitation: { token: string; businessId: string; sessionName: string }): string | null {
  const address = safeAddress(base)
  if (address === null) return null
  const url = new URL(address)
  url.searchParams.set('token', invitation.token)
  url.searchParams.set('businessId', invitation.businessId)
  url.searchParams.set('sessionName', invitation.sessionName)
  return url.toString()
}
