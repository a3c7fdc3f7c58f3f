import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { settings } from '../../../platform/config/settings.ts'

export const VerificationPath = '/verify-receipt'

// The page's own origin; the desktop host's scheme has an opaque origin, so it is spelled out.
const pageOrigin = (): string => `${window.location.protocol}//${window.location.host}`

// The public address a receipt's QR code carries.
export function buildVerificationUrl(
  reference: string | null | undefined,
  tenantId: string | null | undefined = BusinessContext.getCurrentTenant(),
  fallbackOrigin: string = pageOrigin(),
): string | null {
  if (!reference || !tenantId) return null
  const url = new URL(VerificationPath, settings.receiptVerificationOrigin || fallbackOrigin)
  url.searchParams.set('businessId', tenantId)
  url.searchParams.set('reference', reference)
  return url.toString()
}
