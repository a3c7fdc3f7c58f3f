import { is_desktop_host } from '../../platform/runtime/runtime.ts'
import { pendingSalesQueue, type PendingSalesQueue } from '../../shared/pendingSales/pendingSalesQueue.ts'
import { HostUpdater, type DownloadEvent, type UpdaterPort } from './updaterBridge.ts'

export type UpdateStatus = 'checking' | 'downloading' | 'installing' | 'relaunching' | 'failed'
export interface UpdateProgress {
  downloadedBytes: number
  contentLength: number
  percent: number | null
}
export type UpdateResult =
  | { updated: true; version: string }
  | { updated: false; reason: 'unsupported-runtime' | 'no-update' | 'pending-sales' | 'failed'; error?: string }

export interface UpdateCallbacks {
  onStatus?: (status: UpdateStatus) => void
  onProgress?: (progress: UpdateProgress) => void
}

export const PendingSalesText = 'Connect and upload pending sales before installing an update.'

function progressReporter({ onStatus, onProgress }: UpdateCallbacks): (event: DownloadEvent) => void {
  let downloaded = 0
  let total = 0
  return (event) => {
    if (event.event === 'Started') {
      downloaded = 0
      total = event.data.contentLength ?? 0
      onStatus?.('downloading')
      onProgress?.({ downloadedBytes: 0, contentLength: total, percent: 0 })
    } else if (event.event === 'Progress') {
      downloaded += event.data.chunkLength
      const percent = total > 0 ? Math.min(100, Math.round((downloaded / total) * 100)) : null
      onProgress?.({ downloadedBytes: downloaded, contentLength: total, percent })
    } else {
      onStatus?.('installing')
      onProgress?.({ downloadedBytes: downloaded, contentLength: total, percent: 100 })
    }
  }
}

export async function runUpdate(
  updater: UpdaterPort,
  queue: PendingSalesQueue,
  callbacks: UpdateCallbacks,
): Promise<UpdateResult> {
  const { onStatus } = callbacks
  try {
    onStatus?.('checking')
    const update = await updater.check()
    if (!update) return { updated: false, reason: 'no-update' }
    await queue.syncAll()
    const summary = await queue.refreshSummary()
    // A queue that cannot be read may hold sales: no update over them.
    if (summary.deviceCount > 0 || summary.localUnavailable) {
      onStatus?.('failed')
      return { updated: false, reason: 'pending-sales', error: PendingSalesText }
    }
    await updater.downloadAndInstall(update, progressReporter(callbacks))
    onStatus?.('relaunching')
    await updater.restart()
    return { updated: true, version: update.version }
  } catch (error) {
    console.warn('DesktopUpdateService: updater unavailable or update failed', error)
    onStatus?.('failed')
    return { updated: false, reason: 'failed', error: error instanceof Error ? error.message : String(error) }
  }
}

export const DesktopUpdateService = {
  async checkAndInstall(callbacks: UpdateCallbacks = {}): Promise<UpdateResult> {
    if (!is_desktop_host()) return { updated: false, reason: 'unsupported-runtime' }
    return runUpdate(HostUpdater, pendingSalesQueue(), callbacks)
  },
} as const
