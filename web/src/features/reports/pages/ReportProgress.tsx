import type { CompleteReportProgress } from '../services/useCompleteReport.ts'
import { numberText } from './reportFormat.ts'

// The line shown while a complete report loads.
export function ReportProgress({ progress }: { progress: CompleteReportProgress }) {
  const { loadedCount, totalCount } = progress
  return (
    <div className="dp-progress" role="status">
      <strong>Loading complete report</strong>
      <span>{totalCount === null ? `${numberText(loadedCount)} records` : `${numberText(loadedCount)} of ${numberText(totalCount)} records`}</span>
      <progress max={totalCount ?? undefined} value={totalCount === null ? undefined : loadedCount} />
    </div>
  )
}
