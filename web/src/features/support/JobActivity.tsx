import type { SupportJob } from './hostSupportSession.ts'
import { needsVerification, Operations } from './maintenanceOperations.ts'

export function JobActivity({ jobs }: { jobs: readonly SupportJob[] }) {
  return (
    <section>
      <h3>Recent maintenance</h3>
      <p>
        Keep this page open during maintenance. Closing it or ending the session requests cancellation. Sign in and reload activity to check an
        interrupted outcome; verify database state before another repair.
      </p>
      {jobs.length === 0 ? (
        <p>No recent support jobs.</p>
      ) : (
        <ul aria-label="Recent maintenance">
          {jobs.map((job) => (
            <li key={job.id}>
              <strong>
                {Operations.find((operation) => operation.id === job.operation)?.title ?? job.operation} — {job.status}
              </strong>
              <span className={`badge status-${job.status}`}>{job.status}</span>
              <p>{job.message}</p>
              <small>
                {[job.environment ?? '', job.createdAt ? new Date(job.createdAt).toLocaleString() : '', job.id].join(' · ')}
              </small>
              {needsVerification(job) && (
                <p role="alert">
                  This job needs verification. Its outcome may be uncertain. Its recorded status does not confirm that maintenance is still executing.
                </p>
              )}
            </li>
          ))}
        </ul>
      )}
    </section>
  )
}
