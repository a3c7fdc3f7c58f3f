import type { ConnectionStatus } from '../../platform/connection/connectionMonitor.ts'
import type { RecoveryBridge } from './offlineRecoveryBridge.ts'
import type { OfflineSaleRecord, OfflineSaleStatus } from './offlineSaleRecord.ts'
import type { Upload } from './offlineUpload.ts'
import type { Reply } from './uploadReply.ts'

export type QueueEvent =
  | 'queued'
  | 'updated'
  | 'synced'
  | 'removed'
  | 'sync-start'
  | 'sync-complete'
  | 'sync-skipped'
  | 'recovery-warning'
export type QueueListener = (event: QueueEvent, data?: unknown) => void

export type SyncResult =
  | { success: true; skipped?: true; response?: unknown }
  | { success: false; skipped?: true; error: string; status?: number }
export interface SyncTotals {
  successful: number
  failed: number
  results: { sale: OfflineSaleRecord; result: SyncResult }[]
}

// What the queue needs of the page; tests give their own.
export interface QueuePorts {
  bridge: RecoveryBridge
  upload: Upload
  connection: { subscribe: (listener: (status: ConnectionStatus) => void) => () => void; getStatus: () => boolean }
  identity: () => Record<string, string | undefined>
  hasSession: () => boolean
  signedInUser: () => { id?: unknown; username?: unknown } | null
  capturedAt: () => string
  notifyInventoryChanged: () => void
  now: () => number
  random: () => number
}

export type AfterAccepted = (replies: readonly Reply[]) => Promise<void>

// The queue's own steps that an upload takes around its request.
export interface UploadSteps {
  ports: QueuePorts
  claimSale: (id: string) => Promise<OfflineSaleRecord | null>
  syncSale: (record: OfflineSaleRecord) => Promise<SyncResult>
  markFailed: (id: string, lastError: string, status?: OfflineSaleStatus) => Promise<void>
  // The service holds the sale: its record and recovery file go, never to return.
  settleAcknowledged: (record: OfflineSaleRecord, response: unknown) => Promise<void>
  refreshAfterAccepted: (replies: readonly Reply[]) => Promise<void>
}

export const messageOf = (error: unknown): string => (error instanceof Error ? error.message : typeof error === 'string' ? error : '')
