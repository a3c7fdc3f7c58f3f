import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { settings } from '../../../platform/config/settings.ts'

export const VerificationPath = '/verify-receipt'

// The public address a receipt's QR code carries.
export function buildVerificationUrl(
  reference: string | null | undefined,
  tenantId: string | null | undefined = BusinessContext.getCurrentTenant(),
  fallbackOrigin: string = window.location.origin,
): string | null {
  if (!reference || !tenantId) return null
  const url = new URL(VerificationPath, settings.receiptVerificationOrigin || fallbackOrigin)
  url.searchParams.set('businessId', tenantId)
  url.searchParams.set('reference', reference)
  return url.toString()
}
