import { Alert } from '../../kit/Alert.tsx'
import { Badge, type Tone } from '../../kit/Badge.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import type { SupportJob } from './supportReaders.ts'
import { needsVerification, Operations } from './maintenanceOperations.ts'
import { JoinedTexts } from '../../kit/JoinedTexts.tsx'

const StatusTone: Readonly<Record<string, Tone>> = { completed: 'success', failed: 'danger', running: 'info', queued: 'warning' }

export function JobActivity({ jobs }: { jobs: readonly SupportJob[] }) {
  return (
    <section className="job-activity" aria-labelledby="recent-maintenance-title">
      <h3 id="recent-maintenance-title">Recent maintenance</h3>
      <p className="muted">
        Keep this page open during maintenance. Closing it or ending the session requests cancellation. Sign in and reload activity to check an
        interrupted outcome; verify database state before another repair.
      </p>
      {jobs.length === 0 ? (
        <StateMessage kind="empty" title="No recent support jobs." />
      ) : (
        <ul aria-label="Recent maintenance" className="job-list">
          {jobs.map((job) => (
            <li key={job.id} className="kit-card job-list__job">
              <div className="job-list__head">
                <strong>
                  {Operations.find((operation) => operation.id === job.operation)?.title ?? job.operation} — {job.status}
                </strong>
                <Badge tone={StatusTone[job.status] ?? 'neutral'}>{job.status}</Badge>
              </div>
              <p>{job.message}</p>
              <small className="muted">
                <JoinedTexts texts={[job.environment ?? '', job.createdAt ? new Date(job.createdAt).toLocaleString() : '', job.id]} />
              </small>
              {needsVerification(job) && (
                <Alert tone="warning">
                  This job needs verification. Its outcome may be uncertain. Its recorded status does not confirm that maintenance is still executing.
                </Alert>
              )}
            </li>
          ))}
        </ul>
      )}
    </section>
  )
}
