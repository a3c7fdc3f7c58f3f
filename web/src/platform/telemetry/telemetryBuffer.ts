import { LocalStorageKey } from '../storage/storageKeys.ts'
import type { ClientLogRecord } from './clientLogRecord.ts'

export const BufferLimit = 300

export function readBuffer(): ClientLogRecord[] {
  try {
    const parsed = JSON.parse(localStorage.getItem(LocalStorageKey.clientTelemetry) ?? '[]') as unknown
    return Array.isArray(parsed) ? (parsed as ClientLogRecord[]) : []
  } catch {
    return []
  }
}

function writeBuffer(records: readonly ClientLogRecord[]): void {
  try {
    localStorage.setItem(LocalStorageKey.clientTelemetry, JSON.stringify(records.slice(-BufferLimit)))
  } catch {
    // A full or missing storage loses the record; logging never fails its caller.
  }
}

export function appendToBuffer(record: ClientLogRecord): void {
  writeBuffer([...readBuffer(), record])
}

// Removes exactly the records that were sent, one stored copy each, wherever
// they now sit: records logged or dropped meanwhile do not shift the count.
export function removeFromBuffer(sent: readonly ClientLogRecord[]): void {
  const pending = new Map<string, number>()
  for (const record of sent) {
    const text = JSON.stringify(record)
    pending.set(text, (pending.get(text) ?? 0) + 1)
  }
  const kept = readBuffer().filter((record) => {
    const text = JSON.stringify(record)
    const left = pending.get(text) ?? 0
    if (left === 0) return true
    pending.set(text, left - 1)
    return false
  })
  writeBuffer(kept)
}
