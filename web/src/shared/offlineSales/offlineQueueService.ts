import { ApiClient } from '../../platform/api/apiClient.ts'
import { identityHeaders } from '../../platform/api/requestIdentity.ts'

export const ListFreshMs = 5 * 60_000
const RequestTimeoutMs = 30_000

interface Remembered {
  key: string
  at: number
  entries: unknown[]
}

const withTimeLimit = (signal?: AbortSignal): AbortSignal => signal ?? AbortSignal.timeout(RequestTimeoutMs)

// The business service's own queue of offline sales for this device.
function createOfflineQueueService(now: () => number = Date.now) {
  let remembered: Remembered | null = null
  let inFlight: { key: string; run: Promise<unknown> } | null = null

  const forget = (): void => {
    remembered = null
  }

  return {
    list({ force = false, signal }: { force?: boolean; signal?: AbortSignal } = {}): Promise<unknown> {
      const key = JSON.stringify(identityHeaders(true))
      if (!force) {
        if (remembered?.key === key && now() - remembered.at < ListFreshMs) return Promise.resolve(remembered.entries)
        if (inFlight?.key === key) return inFlight.run
      }
      const run = ApiClient.get('/sales/offline-queue', { signal: withTimeLimit(signal) })
        .then(({ data }) => {
          if (Array.isArray(data)) remembered = { key, at: now(), entries: data }
          return data
        })
        .finally(() => {
          if (inFlight?.run === run) inFlight = null
        })
      inFlight = { key, run }
      return run
    },

    async get(id: string | number, signal?: AbortSignal): Promise<unknown> {
      return (await ApiClient.get(`/sales/offline-queue/${encodeURIComponent(String(id))}`, { signal: withTimeLimit(signal) })).data
    },

    async retry(id: string | number, signal?: AbortSignal): Promise<unknown> {
      forget()
      try {
        return (await ApiClient.post(`/sales/offline-queue/${encodeURIComponent(String(id))}/retry`, undefined, { signal: withTimeLimit(signal) })).data
      } finally {
        forget()
      }
    },

    invalidateQueue(): void {
      forget()
      inFlight = null
    },
  }
}

export const OfflineQueueService = createOfflineQueueService()
