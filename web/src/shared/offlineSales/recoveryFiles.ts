import type { RecoveryBridge } from './offlineRecoveryBridge.ts'
import type { OfflineSaleRecord } from './offlineSaleRecord.ts'
import * as Store from './offlineSalesStore.ts'

export const RecoveryCopyFailedText = 'Sale saved locally, but its recovery copy failed. Keep Quillmar open and connect to upload.'
const RecoveryUnreadableText = 'Offline recovery storage could not be read. Do not clear application data; contact support.'
const unreadableFilesText = (count: number): string =>
  `${String(count)} offline recovery files are unreadable. They are retained; contact support.`

const isRecord = (value: unknown): value is OfflineSaleRecord =>
  typeof value === 'object' && value !== null && typeof (value as { id?: unknown }).id === 'string'

// The host's copy of every held sale, beside the page's database: it brings
// back sales the database lost and goes once the service holds the sale.
export function createRecoveryFiles(bridge: RecoveryBridge, pendingCaptureIds: Set<string>) {
  let warning: string | null = null

  // The note of an acknowledged sale stays until its file is surely gone.
  async function remove(id: string): Promise<void> {
    try {
      await bridge.remove(id)
      await Store.forgetAcknowledged(id)
    } catch (error) {
      console.error(`OfflineSalesQueue: Failed to remove recovery copy ${id}`, error)
    }
  }

  return {
    async restore(): Promise<void> {
      try {
        const files = await bridge.load()
        warning = files.unreadable.length > 0 ? unreadableFilesText(files.unreadable.length) : null
        const acknowledged = await Store.readAcknowledged()
        for (const sale of files.sales) {
          if (isRecord(sale) && !acknowledged.includes(sale.id)) await Store.restoreRecord(sale)
        }
        for (const id of acknowledged) await remove(id)
        for (const record of await Store.readRecords()) {
          pendingCaptureIds.add(record.id)
          await bridge.save(record)
        }
      } catch (error) {
        warning = RecoveryUnreadableText
        console.error(RecoveryUnreadableText, error)
      }
    },

    // False when the copy could not be written; the sale stays in the database.
    async save(record: OfflineSaleRecord): Promise<boolean> {
      try {
        await bridge.save(record)
        return true
      } catch (error) {
        warning = RecoveryCopyFailedText
        console.warn(RecoveryCopyFailedText, error)
        return false
      }
    },

    remove,
    warning: (): string | null => warning,
  }
}
