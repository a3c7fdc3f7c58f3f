import { useState } from 'react'
import { describeError } from '../../../platform/api/describeError.ts'
import { exportButtonText, runReportExport, type ReportExport } from '../services/reportExport.ts'

interface ExportButtonProps {
  request: () => { report: string } & Record<string, unknown>
  failureText?: string
  titleOf?: (job: ReportExport) => string
}

// A server export: the running job on the button, its failure under it.
export function ExportButton({ request, failureText = 'Failed to export the report.', titleOf }: ExportButtonProps) {
  const [job, setJob] = useState<ReportExport | null>(null)
  const [running, setRunning] = useState(false)
  const [failure, setFailure] = useState<string | null>(null)
  const start = async () => {
    setRunning(true)
    setFailure(null)
    try {
      await runReportExport(request(), setJob)
      setJob(null)
    } catch (error) {
      setFailure(`${failureText} ${describeError(error, '')}`.trim())
      setJob(null)
    } finally {
      setRunning(false)
    }
  }
  return (
    <span className="report-export">
      <button type="button" className="kit-button" disabled={running} title={job && titleOf ? titleOf(job) : undefined} onClick={() => void start()}>
        {running && !job ? 'queued 0…' : exportButtonText(job)}
      </button>
      {failure && (
        <span role="alert" className="report-error">
          {failure}
        </span>
      )}
    </span>
  )
}
