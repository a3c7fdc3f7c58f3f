import { LocalStorageKey } from '../storage/storageKeys.ts'
import type { ClientLogRecord } from './clientLogRecord.ts'

export const BufferLimit = 300
// Records logged within this time share one write of the stored copy.
export const WriteDelayMs = 100

// Logged and not yet in storage; they are written together, and at once when
// the page is hidden or unloaded.
let unwritten: ClientLogRecord[] = []
let writeTimer: ReturnType<typeof setTimeout> | null = null
let listening = false

function storedRecords(): ClientLogRecord[] {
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

export function readBuffer(): ClientLogRecord[] {
  return [...storedRecords(), ...unwritten].slice(-BufferLimit)
}

// Adds the unwritten records to the stored copy, which another tab of the
// page may have changed meanwhile.
export function writePendingRecords(): void {
  if (writeTimer !== null) clearTimeout(writeTimer)
  writeTimer = null
  if (unwritten.length === 0) return
  const records = unwritten
  unwritten = []
  writeBuffer([...storedRecords(), ...records])
}

function writeWhenHidden(): void {
  if (listening || typeof window === 'undefined') return
  listening = true
  window.addEventListener('pagehide', writePendingRecords)
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') writePendingRecords()
  })
}

export function appendToBuffer(record: ClientLogRecord): void {
  unwritten.push(record)
  if (unwritten.length > BufferLimit) unwritten = unwritten.slice(-BufferLimit)
  writeWhenHidden()
  writeTimer ??= setTimeout(writePendingRecords, WriteDelayMs)
}

// Removes exactly the records that were sent, one stored copy each, wherever
// they now sit: records logged or dropped meanwhile do not shift the count.
export function removeFromBuffer(sent: readonly ClientLogRecord[]): void {
  writePendingRecords()
  const pending = new Map<string, number>()
  for (const record of sent) {
    const text = JSON.stringify(record)
    pending.set(text, (pending.get(text) ?? 0) + 1)
  }
  const kept = storedRecords().filter((record) => {
    const text = JSON.stringify(record)
    const left = pending.get(text) ?? 0
    if (left === 0) return true
    pending.set(text, left - 1)
    return false
  })
  writeBuffer(kept)
}
