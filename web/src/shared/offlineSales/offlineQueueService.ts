import { z } from 'zod'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { isWrongShapeReply } from '../../platform/api/readReply.ts'
import { identityHeaders } from '../../platform/api/requestIdentity.ts'

export const ListFreshMs = 5 * 60_000
export const InvalidQueueText = 'Invalid server queue response'
const RequestTimeoutMs = 30_000

interface Remembered {
  key: string
  at: number
  entries: QueueEntry[]
}

// An entry of the service's queue, with the members the page reads of it.
const QueueEntry = z.looseObject({
  id: z.union([z.string(), z.number()]).optional(),
  salesId: z.union([z.string(), z.number()]).nullish(),
  amount: z.unknown(),
  capturedAt: z.unknown(),
  createdAt: z.unknown(),
})
type QueueEntry = z.output<typeof QueueEntry>

// The till's own queue, read and retried while it may be offline, as the
// device's stored session; a refusal restarts no set-up.
const Queue = { access: 'stored-session', read: 'envelope', options: { restartSetup: false } } as const
const entryPath = (id: string | number, step = ''): string => `/sales/offline-queue/${encodeURIComponent(String(id))}${step}`
const getQueue = endpoint({ method: 'GET', path: '/sales/offline-queue', reply: z.array(QueueEntry), label: 'Get Offline Queue', ...Queue })
const getEntry = endpoint({ method: 'GET', path: (id: string | number) => entryPath(id), reply: QueueEntry, label: 'Get Offline Queue Entry', ...Queue })
// The service holds the sale under its own reference: a retry makes no second
// one, and the queue read again shows whether it went through.
const retryEntry = endpoint({ method: 'POST', safety: { readBack: getQueue.label }, path: (id: string | number) => entryPath(id, '/retry'), reply: Acknowledged, label: 'Retry Offline Sale', ...Queue })

const withTimeLimit = (signal?: AbortSignal): AbortSignal => signal ?? AbortSignal.timeout(RequestTimeoutMs)

// The business service's own queue of offline sales for this device.
function createOfflineQueueService(now: () => number = Date.now) {
  let remembered: Remembered | null = null
  let inFlight: { key: string; run: Promise<QueueEntry[]> } | null = null

  const forget = (): void => {
    remembered = null
  }

  return {
    list({ force = false, signal }: { force?: boolean; signal?: AbortSignal } = {}): Promise<QueueEntry[]> {
      const key = JSON.stringify(identityHeaders(true))
      if (!force) {
        if (remembered?.key === key && now() - remembered.at < ListFreshMs) return Promise.resolve(remembered.entries)
        if (inFlight?.key === key) return inFlight.run
      }
      const run = getQueue({ signal: withTimeLimit(signal) })
        .then(
          (entries) => {
            remembered = { key, at: now(), entries }
            return entries
          },
          (error: unknown) => {
            throw isWrongShapeReply(error) ? new Error(InvalidQueueText, { cause: error }) : error
          },
        )
        .finally(() => {
          if (inFlight?.run === run) inFlight = null
        })
      inFlight = { key, run }
      return run
    },

    get: (id: string | number, signal?: AbortSignal): Promise<QueueEntry> => getEntry({ params: id, signal: withTimeLimit(signal) }),

    async retry(id: string | number, signal?: AbortSignal): Promise<unknown> {
      forget()
      try {
        return await retryEntry({ params: id, signal: withTimeLimit(signal) })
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
