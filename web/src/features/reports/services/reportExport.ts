import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { saveExportFile } from './exportFile.ts'

export const ExportPollMs = 2_000
export const ExportLimitMs = 30 * 60_000
export const ExportStillRunningText = 'The export is still running. Try again from the report shortly.'
export const ExportFailedText = 'The export could not be completed.'

const ReportExport = z.looseObject({
  id: z.union([z.string(), z.number()]).transform(String),
  status: z.string(),
  rowsWritten: z.number().nullish(),
  downloadUrl: z.string().nullish(),
  error: z.string().nullish(),
})
export type ReportExport = z.output<typeof ReportExport>

const queueExport = endpoint({ method: 'POST', safety: 'plain', path: '/reports/exports', reply: ReportExport, label: 'Queue Report Export', read: 'envelope', options: { restartSetup: false } })
const getExport = endpoint({ method: 'GET', path: (id: string) => `/reports/exports/${encodeURIComponent(id)}`, reply: ReportExport, label: 'Get Report Export', read: 'envelope', options: { restartSetup: false } })

export interface ExportDeps {
  now: () => number
  wait: (ms: number) => Promise<void>
  // Fetches the prepared file and saves it.
  save: (url: string, report: string) => Promise<void>
}

const DefaultDeps: ExportDeps = {
  now: () => Date.now(),
  wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  save: saveExportFile,
}

const running = (job: ReportExport): boolean => job.status === 'queued' || job.status === 'running'

// Queues the export on the server, follows it every two seconds and saves the file.
export async function runReportExport(
  request: { report: string } & Record<string, unknown>,
  onUpdate: (job: ReportExport) => void,
  deps: ExportDeps = DefaultDeps,
): Promise<ReportExport> {
  const started = deps.now()
  let job = await queueExport({ body: request })
  onUpdate(job)
  while (running(job)) {
    if (deps.now() - started >= ExportLimitMs) throw new Error(ExportStillRunningText)
    await deps.wait(ExportPollMs)
    job = await getExport({ params: job.id })
    onUpdate(job)
  }
  if (job.status !== 'completed' || !job.downloadUrl) throw new Error(job.error || ExportFailedText)
  await deps.save(job.downloadUrl, request.report)
  return job
}

export const exportButtonText = (job: ReportExport | null): string =>
  job && running(job) ? `${job.status} ${String(job.rowsWritten ?? 0)}…` : 'Export all CSV'
