import type { Notification } from '../../platform/connection/notification.ts'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'

export interface HistoryEntry extends Notification {
  id: string
  read: boolean
  receivedAt: string
}

export const HistoryLimit = 50
const KeptMs = 7 * 24 * 60 * 60_000

const timeOf = (entry: HistoryEntry): number => {
  const at = typeof entry.timestamp === 'string' || typeof entry.timestamp === 'number' ? new Date(entry.timestamp).getTime() : NaN
  return Number.isNaN(at) ? new Date(entry.receivedAt).getTime() : at
}

const newestFirst = (entries: HistoryEntry[]): HistoryEntry[] => [...entries].sort((a, b) => timeOf(b) - timeOf(a))

export function saveHistory(storage: Storage, entries: readonly HistoryEntry[]): void {
  storage.setItem(LocalStorageKey.notificationHistory, JSON.stringify(entries))
}

// The stored history without entries a week old or older, newest first.
export function loadHistory(storage: Storage, nowMs: number): HistoryEntry[] {
  let stored: unknown
  try {
    stored = JSON.parse(storage.getItem(LocalStorageKey.notificationHistory) ?? '[]')
  } catch {
    return []
  }
  if (!Array.isArray(stored)) return []
  const entries = stored.filter((entry): entry is HistoryEntry => typeof entry === 'object' && entry !== null)
  const kept = entries.filter((entry) => !(nowMs - timeOf(entry) >= KeptMs))
  if (kept.length !== entries.length) {
    try {
      saveHistory(storage, kept)
    } catch (error) {
      console.error('NotificationContext: Error updating history', error)
    }
  }
  return newestFirst(kept)
}

export function historyEntry(notification: Notification, nowMs: number, random: () => number = Math.random): HistoryEntry {
  return { ...notification, id: `${String(nowMs)}_${String(random())}`, read: false, receivedAt: new Date(nowMs).toISOString() }
}

export const withEntry = (entries: readonly HistoryEntry[], entry: HistoryEntry): HistoryEntry[] => [entry, ...entries].slice(0, HistoryLimit)
