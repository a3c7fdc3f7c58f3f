import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { failureOf } from '../../../shared/serviceCalls/failureOf.ts'
import { TrustedServerClock } from '../../../platform/clock/trustedServerClock.ts'
import { fetchProductsWithCurrentSettings } from '../catalogueCache.ts'
import { offlineWindowMinutes } from '../outletSettings.ts'
import { getCurrentStore } from '../selections.ts'

// Renews what offline selling relies on: the catalogue with the service's
// time, or without a store just the service's time.

export const NoServerTimeText = 'The product refresh did not return a valid server time.'
export const RevalidationTimedOutText = 'Trusted sales clock revalidation timed out.'
const HealthTimeoutMs = 10_000

// That the service answers is what counts; its body is not read.
const getHealth = endpoint({
  method: 'GET',
  path: '/environment/health',
  reply: Acknowledged,
  label: 'Environment Health',
  read: 'json',
  options: { restartSetup: false, timeoutMs: HealthTimeoutMs, failure: (status) => `Trusted sales clock revalidation failed: ${String(status)}` },
})

async function checkHealth(): Promise<void> {
  try {
    await getHealth({ headers: { Accept: 'application/json', 'Cache-Control': 'no-cache' } })
  } catch (error) {
    if (failureOf(error).kind === 'timeout') throw new Error(RevalidationTimedOutText, { cause: error })
    throw error
  }
}

export async function revalidateSalesData(): Promise<void> {
  const store = getCurrentStore()
  if (store) await fetchProductsWithCurrentSettings({ forceRefresh: true, useCacheOnError: false })
  else await checkHealth()
  if (!TrustedServerClock.validate(offlineWindowMinutes()).valid) throw new Error(store ? NoServerTimeText : TrustedServerClock.validate().message)
}
