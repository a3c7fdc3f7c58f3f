import { describe, expect, it, vi } from 'vitest'
import { PendingSalesText, runUpdate, type UpdateProgress, type UpdateStatus } from './desktopUpdateService.ts'
import type { DownloadEvent, UpdaterPort } from './updaterBridge.ts'
import { OfflinePendingSales } from '../../shared/offlineSales/offlinePendingSales.ts'
import { openDatabase } from '../../platform/storage/databaseConnection.ts'

interface Case {
  name: string
  update: { rid: number; version: string } | null
  pending: number
  events: DownloadEvent[]
  failure?: string
  result: unknown
  statuses: UpdateStatus[]
  progress: UpdateProgress[]
  downloads: boolean
}

const started = (contentLength: number | null): DownloadEvent => ({ event: 'Started', data: { contentLength } })
const chunk = (chunkLength: number): DownloadEvent => ({ event: 'Progress', data: { chunkLength } })
const finished: DownloadEvent = { event: 'Finished' }
const update = { rid: 7, version: '2.1.0' }

const cases: Case[] = [
  { name: 'no update', update: null, pending: 0, events: [], result: { updated: false, reason: 'no-update' }, statuses: ['checking'], progress: [], downloads: false },
  {
    name: 'a pending sale refuses before any download',
    update,
    pending: 1,
    events: [],
    result: { updated: false, reason: 'pending-sales', error: PendingSalesText },
    statuses: ['checking', 'failed'],
    progress: [],
    downloads: false,
  },
  {
    name: 'a download with its length',
    update,
    pending: 0,
    events: [started(200), chunk(50), chunk(150), finished],
    result: { updated: true, version: '2.1.0' },
    statuses: ['checking', 'downloading', 'installing', 'relaunching'],
    progress: [
      { downloadedBytes: 0, contentLength: 200, percent: 0 },
      { downloadedBytes: 50, contentLength: 200, percent: 25 },
      { downloadedBytes: 200, contentLength: 200, percent: 100 },
      { downloadedBytes: 200, contentLength: 200, percent: 100 },
    ],
    downloads: true,
  },
  {
    name: 'a download without a content length',
    update,
    pending: 0,
    events: [started(null), chunk(10), finished],
    result: { updated: true, version: '2.1.0' },
    statuses: ['checking', 'downloading', 'installing', 'relaunching'],
    progress: [
      { downloadedBytes: 0, contentLength: 0, percent: 0 },
      { downloadedBytes: 10, contentLength: 0, percent: null },
      { downloadedBytes: 10, contentLength: 0, percent: 100 },
    ],
    downloads: true,
  },
  {
    name: 'a failed download',
    update,
    pending: 0,
    events: [started(100)],
    failure: 'signature verification failed',
    result: { updated: false, reason: 'failed', error: 'signature verification failed' },
    statuses: ['checking', 'downloading', 'failed'],
    progress: [{ downloadedBytes: 0, contentLength: 100, percent: 0 }],
    downloads: true,
  },
]

describe('the desktop update flow', () => {
  it.each(cases)('$name', async ({ update: found, pending, events, failure, result, statuses, progress, downloads }) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const downloadAndInstall = vi.fn<UpdaterPort['downloadAndInstall']>((_update, onEvent) => {
      events.forEach(onEvent)
      return failure ? Promise.reject(new Error(failure)) : Promise.resolve()
    })
    const restart = vi.fn(() => Promise.resolve())
    const updater: UpdaterPort = { check: () => Promise.resolve(found), downloadAndInstall, restart }
    const queue = { syncAll: vi.fn(() => Promise.resolve()), refreshSummary: () => Promise.resolve({ deviceCount: pending }) }
    const seen: { statuses: UpdateStatus[]; progress: UpdateProgress[] } = { statuses: [], progress: [] }

    const outcome = await runUpdate(updater, queue, {
      onStatus: (status) => seen.statuses.push(status),
      onProgress: (report) => seen.progress.push(report),
    })

    expect(outcome).toEqual(result)
    expect(seen).toEqual({ statuses, progress })
    expect(downloadAndInstall).toHaveBeenCalledTimes(downloads ? 1 : 0)
    expect(restart).toHaveBeenCalledTimes('updated' in outcome && outcome.updated ? 1 : 0)
    expect(queue.syncAll).toHaveBeenCalledTimes(found ? 1 : 0)
  })
})

describe('the update refusal with the real offline queue', () => {
  it('refuses while a sale is still stored on the device, of any business', async () => {
    const db = await openDatabase()
    await db.put('offlineSales', { id: 'O1-OTHER', offlineReceiptNo: 'O1-OTHER', requestPayload: {}, meta: {}, owner: { businessId: 'other', outletId: '1', deviceId: 'd' }, status: 'failed', timestamp: '', syncAttempts: 3, lastSyncAttempt: null, lastError: null, hash: '0' })
    const downloadAndInstall = vi.fn(() => Promise.resolve())
    const updater: UpdaterPort = { check: () => Promise.resolve(update), downloadAndInstall, restart: () => Promise.resolve() }
    expect(await runUpdate(updater, OfflinePendingSales, {})).toEqual({ updated: false, reason: 'pending-sales', error: 'Connect and upload pending sales before installing an update.' })
    expect(downloadAndInstall).not.toHaveBeenCalled()
  })
})
