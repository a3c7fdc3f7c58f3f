// Whether a sale may be kept on the device: the cached product data must not
// have expired and the trusted sales clock must be valid; one revalidation is
// tried before refusing.

export type OfflineLabel = 'Async' | 'Offline'

export interface OfflineFacts {
  productDataExpired: () => Promise<boolean>
  clockValid: () => boolean
  revalidate: () => Promise<void>
}

export const offlineExpiredText = (label: OfflineLabel): string =>
  `${label} sales unavailable - product data has expired. Connect to the internet to refresh product data.`
export const OfflineUnavailableText = 'Offline sales unavailable. Connect to the internet to revalidate sales.'

export async function offlineRefusal(label: OfflineLabel, facts: OfflineFacts): Promise<string | null> {
  const expired = await facts.productDataExpired()
  if (!expired && facts.clockValid()) return null
  try {
    await facts.revalidate()
    if (facts.clockValid()) return null
  } catch (error) {
    console.warn('Offline sales data revalidation failed:', error)
  }
  return expired ? offlineExpiredText(label) : OfflineUnavailableText
}

// Product data counts as expired without a download time, or once it is as
// old as the window.
const DefaultWindowMs = 60 * 60_000

export function productDataExpired(downloadedAt: number | null | undefined, windowMinutes: number, now: number): boolean {
  if (typeof downloadedAt !== 'number' || !Number.isFinite(downloadedAt)) return true
  const windowMs = windowMinutes > 0 ? windowMinutes * 60_000 : DefaultWindowMs
  return now - downloadedAt >= windowMs
}
