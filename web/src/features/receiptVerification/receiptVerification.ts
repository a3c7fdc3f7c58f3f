import { z } from 'zod'
import { ApiError } from '../../platform/api/apiError.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { members } from '../../platform/api/memberNames.ts'

export interface VerifiedReceipt {
  receiptNo: string
  date: string | null
  outletName: string | null
}

export type Verification = { kind: 'verified'; receipt: VerifiedReceipt } | { kind: 'refused'; text: string }

export const IncompleteLinkText = 'This receipt link is incomplete.'
export const NotVerifiedText = 'This receipt could not be verified.'
export const UnavailableText = 'Receipt verification is temporarily unavailable.'

const Text = z.union([z.string(), z.number()]).transform(String)
const Reply = members({
  receiptNo: Text,
  date: Text.nullable().optional().catch(null).transform((value) => value ?? null),
  outletName: z.string().nullable().optional().catch(null).transform((value) => value ?? null),
}) satisfies z.ZodType<VerifiedReceipt>

// What a receipt's QR code names: the tenant and the receipt reference, or null when either is missing.
export function verificationLink(search: string): { businessId: string; reference: string } | null {
  const query = new URLSearchParams(search)
  const businessId = (query.get('businessId') ?? '').trim()
  const reference = (query.get('reference') ?? '').trim()
  return businessId === '' || reference === '' ? null : { businessId, reference }
}

// Anyone may verify a receipt: the request names the tenant and the
// deployment and nothing else (no sign-in, no device, no cookies).
const getVerification = endpoint({
  method: 'GET',
  path: (reference: string) => `/sales/receipts/verify/${encodeURIComponent(reference)}`,
  reply: Reply,
  label: 'Verify Receipt',
  access: 'public',
})

export async function verifyReceipt(businessId: string, reference: string, signal?: AbortSignal): Promise<Verification> {
  try {
    return { kind: 'verified', receipt: await getVerification({ params: reference, headers: { BusinessId: businessId, Deployment: 'cloud' }, signal }) }
  } catch (error) {
    if (error instanceof ApiError && error.status === 404) return { kind: 'refused', text: NotVerifiedText }
    if (error instanceof ApiError && error.status > 0) return { kind: 'refused', text: UnavailableText }
    throw error
  }
}

export const verificationFailureText = (error: unknown): string => describeError(error)
