import { Badge } from '../../../kit/Badge.tsx'
import { durationText, groupedResults, summaryText } from './runReport.ts'
import type { RunReport, ScenarioResult } from './testRunService.ts'

function ResultLine({ result }: { result: ScenarioResult }) {
  return (
    <li className="tests-line">
      <Badge tone={result.success ? 'success' : 'danger'}>{result.success ? 'Passed' : 'Failed'}</Badge>
      <span className="tests-line__name">{result.name}</span>
      <span className="integrations-note">{durationText(result.executionTimeMs)}</span>
      {result.errors.length > 0 && (
        <ul className="tests-line__errors">
          {result.errors.map((error, index) => (
            <li key={index}>{error}</li>
          ))}
        </ul>
      )}
    </li>
  )
}

// The scenarios in the order the stream brought them, while the run goes on.
export function StreamedLines({ results }: { results: readonly ScenarioResult[] }) {
  if (results.length === 0) return null
  return (
    <ol className="tests-lines" aria-label="Streamed results" aria-live="polite">
      {results.map((result, index) => (
        <ResultLine key={`${result.name}-${String(index)}`} result={result} />
      ))}
    </ol>
  )
}

// The final report: the summary, then the results by group.
export function RunResults({ report }: { report: RunReport }) {
  return (
    <section className="tests-report" aria-label="Run report">
      <p className={report.failed === 0 ? 'tests-summary tests-summary--passed' : 'tests-summary tests-summary--failed'} role="status">
        {`${summaryText(report.failed)} · ${String(report.passed)} passed · ${durationText(report.totalExecutionTimeMs)}`}
      </p>
      {groupedResults(report.results).map(({ group, results }) => (
        <section key={group} className="tests-group">
          <h2>{group}</h2>
          <ul className="tests-lines">
            {results.map((result, index) => (
              <ResultLine key={`${result.name}-${String(index)}`} result={result} />
            ))}
          </ul>
        </section>
      ))}
    </section>
  )
}
