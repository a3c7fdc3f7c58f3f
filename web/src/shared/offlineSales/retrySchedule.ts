import { isClaimable, type OfflineSaleRecord } from './offlineSaleRecord.ts'
import * as Store from './offlineSalesStore.ts'
import { retryDelayMs } from './retryTiming.ts'

// One timer per failed sale: when it fires while online, the sale as it is
// stored then goes up again, unless it was settled meanwhile.
export function createRetrySchedule(
  ports: { connection: { getStatus: () => boolean }; random: () => number },
  retry: (record: OfflineSaleRecord) => Promise<unknown>,
) {
  const timers = new Map<string, ReturnType<typeof setTimeout>>()

  const clear = (id: string): void => {
    const timer = timers.get(id)
    if (timer !== undefined) clearTimeout(timer)
    timers.delete(id)
  }

  const schedule = (record: OfflineSaleRecord): void => {
    if (!record.id || !isClaimable(record.status)) return
    clear(record.id)
    const id = record.id
    const timer = setTimeout(() => {
      timers.delete(id)
      if (!ports.connection.getStatus()) return
      void (async () => {
        const current = await Store.readRecord(id)
        if (current && isClaimable(current.status)) await retry(current)
      })().catch((error: unknown) => {
        console.error('OfflineSalesQueue: Scheduled retry failed', error)
      })
    }, retryDelayMs(record.syncAttempts, ports.random))
    timers.set(id, timer)
  }

  return { schedule, clear }
}
