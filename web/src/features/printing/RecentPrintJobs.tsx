import { printJobStatusLabels, type PrintJobRecord } from '../../shared/printing/printJobHistory.ts'
import { LoadingButton } from '../../kit/LoadingButton.tsx'

const ShownJobs = 8

function duration(job: PrintJobRecord): string | null {
  if (!job.completedAt) return null
  return `${((Date.parse(job.completedAt) - Date.parse(job.createdAt)) / 1000).toFixed(2)}s`
}

const capitalised = (text: string): string => text.charAt(0).toUpperCase() + text.slice(1)

export function RecentPrintJobs({ jobs, onRefresh, refreshing }: { jobs: readonly PrintJobRecord[]; onRefresh: () => void; refreshing: boolean }) {
  return (
    <section className="printer-section" aria-labelledby="printer-jobs-heading">
      <div className="printer-section-head">
        <h3 id="printer-jobs-heading">Recent print jobs</h3>
        <LoadingButton size="sm" loading={refreshing} onClick={onRefresh}>
          Refresh status
        </LoadingButton>
      </div>
      <p className="printer-note">Status history contains printer metadata only; printable document content is never stored.</p>
      {jobs.length === 0 ? (
        <p>No print jobs have been recorded for this device.</p>
      ) : (
        <ul className="printer-jobs">
          {jobs.slice(0, ShownJobs).map((job) => {
            const took = duration(job)
            return (
              <li key={job.operationId}>
                <div className="printer-scenario-head">
                  <strong>{`${capitalised(job.purpose)} · ${job.printerName}`}</strong>
                  <span className={`printer-state printer-job-${job.status}`}>{printJobStatusLabels()[job.status]}</span>
                </div>
                <p className="printer-note">
                  {[new Date(job.createdAt).toLocaleString(), job.provider || 'unknown provider', job.renderStrategy, `attempt ${String(job.attempts || 1)}`, took]
                    .filter(Boolean)
                    .join(' · ')}
                </p>
                {job.error && (job.status === 'failed' || job.status === 'outcome-unknown') && (
                  <p className="printer-note printer-warning">{`${job.error.code}: ${job.error.action}`}</p>
                )}
              </li>
            )
          })}
        </ul>
      )}
    </section>
  )
}
