import { NativeStorageService } from '../../platform/storage/nativeStorageService.ts'
import { printingWords } from './printingWords.ts'
import type { PrintFailure } from './printFailure.ts'
import type { PrintPurpose, RenderStrategy } from './printProfile.ts'
import { getScopedStorageKey, nowIso, PrinterStorage } from './printerScope.ts'

export const PrintJobUpdatedEvent = 'quillmar:print-job-updated'
export const MaxPrintJobs = 50

export type PrintJobStatus =
  | 'preparing'
  | 'validating'
  | 'submitting'
  | 'accepted'
  | 'dialog-closed'
  | 'failed'
  | 'outcome-unknown'
  | 'unsupported'

export const printJobStatusLabels = (): Readonly<Record<PrintJobStatus, string>> => ({
  preparing: 'Preparing',
  validating: 'Validating',
  submitting: 'Submitting',
  accepted: printingWords().accepted,
  'dialog-closed': 'Print dialog closed',
  failed: 'Failed',
  'outcome-unknown': 'Check printer',
  unsupported: 'Unsupported',
})

export type PrintJobStage = 'preparing' | 'validating-printer' | 'submitting' | 'browser-dialog' | 'completed'

export interface PrintJobRecord {
  operationId: string
  purpose: PrintPurpose
  status: PrintJobStatus
  stage: PrintJobStage
  provider: string
  printerName: string
  profileFingerprint: string
  renderStrategy: RenderStrategy
  mediaWidthMm: number
  mediaHeightMm: number | null
  attempts: number
  createdAt: string
  updatedAt: string
  completedAt: string | null
  error: Omit<PrintFailure, 'autoRetryable'> | null
}

export type NewPrintJob = Pick<
  PrintJobRecord,
  'operationId' | 'purpose' | 'provider' | 'printerName' | 'profileFingerprint' | 'renderStrategy' | 'mediaWidthMm' | 'mediaHeightMm'
>

export interface PrintOutcome {
  status: string
  provider: string
}

const Version = 1
let writeQueue: Promise<unknown> = Promise.resolve()

const storageKey = (): Promise<string> => getScopedStorageKey(PrinterStorage.jobs, Version)

async function readJobs(key: string): Promise<PrintJobRecord[]> {
  const stored = (await NativeStorageService.getItem(key)) as { jobs?: unknown } | null
  return Array.isArray(stored?.jobs) ? (stored.jobs as PrintJobRecord[]).slice(0, MaxPrintJobs) : []
}

// Each write waits for the one before it, whatever became of it, so that the
// read-change-write cycles of one print stay in order.
function write<T>(change: (jobs: PrintJobRecord[]) => { jobs: PrintJobRecord[]; result: T }): Promise<T> {
  const next = writeQueue.then(async () => {
    const key = await storageKey()
    const { jobs, result } = change(await readJobs(key))
    const kept = jobs.slice(0, MaxPrintJobs)
    await NativeStorageService.setItem(key, { version: Version, savedAt: nowIso(), jobs: kept })
    window.dispatchEvent(new CustomEvent(PrintJobUpdatedEvent, { detail: { jobs: kept } }))
    return result
  })
  writeQueue = next.catch(() => undefined)
  return next
}

function updated(operationId: string, changes: Partial<PrintJobRecord>) {
  return (jobs: PrintJobRecord[]) => {
    let record: PrintJobRecord | null = null
    const next = jobs.map((job) => (job.operationId === operationId ? (record = { ...job, ...changes, updatedAt: nowIso() }) : job))
    return { jobs: next, result: record as PrintJobRecord | null }
  }
}

export const PrintJobHistory = {
  getStorageKey: storageKey,

  listJobs: async (): Promise<PrintJobRecord[]> => readJobs(await storageKey()),

  // Resolves once every write started so far has ended, whatever became of it.
  settled: (): Promise<void> => writeQueue.then(() => undefined),

  beginJob(job: NewPrintJob): Promise<PrintJobRecord> {
    const now = nowIso()
    const record: PrintJobRecord = {
      ...job,
      status: 'preparing',
      stage: 'preparing',
      attempts: 0,
      createdAt: now,
      updatedAt: now,
      completedAt: null,
      error: null,
    }
    return write((jobs) => ({ jobs: [record, ...jobs.filter((entry) => entry.operationId !== job.operationId)], result: record }))
  },

  updateJob: (operationId: string, changes: Partial<PrintJobRecord>): Promise<PrintJobRecord | null> => write(updated(operationId, changes)),

  completeJob(operationId: string, outcome: PrintOutcome, attempts: number): Promise<PrintJobRecord | null> {
    const status: PrintJobStatus =
      outcome.status === 'unsupported' ? 'unsupported' : outcome.provider === 'browser-dialog' ? 'dialog-closed' : 'accepted'
    return write(updated(operationId, { status, stage: 'completed', provider: outcome.provider, attempts, completedAt: nowIso(), error: null }))
  },

  failJob(operationId: string, failure: PrintFailure, attempts: number, stage: PrintJobStage): Promise<PrintJobRecord | null> {
    const { code, message, retryable, duplicateRisk, action } = failure
    return write(
      updated(operationId, {
        status: duplicateRisk ? 'outcome-unknown' : 'failed',
        stage,
        attempts,
        completedAt: nowIso(),
        error: { code, message, retryable, duplicateRisk, action },
      }),
    )
  },
} as const
