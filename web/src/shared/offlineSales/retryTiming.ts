import type { OfflineSaleRecord } from './offlineSaleRecord.ts'

export const RetryBaseMs = 60_000
export const RetryCapMs = 600_000
const JitterShare = 0.2

// The wait before a failed sale is tried again: doubling from a minute, at most
// ten, plus up to a fifth so that many tills do not come back at once.
export function retryDelayMs(syncAttempts: number | undefined, random: () => number = Math.random): number {
  const n = syncAttempts ?? 0
  const delay = Math.min(RetryBaseMs * 2 ** Math.max(n - 1, 0), RetryCapMs)
  return delay + Math.floor(delay * JitterShare * random())
}

// Whether a full pass should try the record now.
export function isDue(record: OfflineSaleRecord, nowMs: number): boolean {
  if (record.status === 'queued' || !record.lastSyncAttempt) return true
  const attempts = record.syncAttempts || 1
  const wait = Math.min(RetryCapMs, RetryBaseMs * 2 ** Math.min(4, Math.max(attempts - 1, 0)))
  const claimedAt = Date.parse(record.lastSyncAttempt)
  return Number.isNaN(claimedAt) || nowMs - claimedAt >= wait
}
