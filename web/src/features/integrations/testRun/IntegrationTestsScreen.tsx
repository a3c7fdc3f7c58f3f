import { useQuery } from '@tanstack/react-query'
import { FlaskConical } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { LoadingSpinner } from '../../../kit/LoadingSpinner.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { RunResults, StreamedLines } from './RunResults.tsx'
import { TestRunQueries } from './testRunQueries.ts'
import { useSuiteRun } from './useSuiteRun.ts'
import '../integrations.css'

// The business service's integration-test harness: run the suite and watch it stream.
export function IntegrationTestsScreen() {
  const status = useQuery(TestRunQueries.status())
  const { run, start } = useSuiteRun()
  const checkAgain = <Button onClick={() => void status.refetch()}>Check again</Button>
  const body = status.isPending ? (
    <LoadingSpinner />
  ) : status.isError ? (
    <StateMessage kind="failed" title="Integration tests are not available" action={checkAgain}>
      {describeError(status.error, 'Integration tests are not enabled for this backend process.')}
    </StateMessage>
  ) : !status.data.enabled ? (
    <StateMessage kind="empty" title="Integration tests are not available" action={checkAgain}>
      Integration tests are not enabled for this backend process. Set <code>IntegrationTests:Enabled</code> to true in the business service&apos;s <code>appsettings.json</code>, restart it, then check again.
    </StateMessage>
  ) : (
    <div className="tests-run">
      <div className="tests-run__bar">
        <p className="integrations-note">{`${String(status.data.scenarioCount ?? status.data.scenarios?.length ?? 0)} scenarios available`}</p>
        <Button variant="primary" busy={run.running} busyText="Running…" onClick={() => void start()}>
          Run full suite
        </Button>
      </div>
      {(run.running || run.streamed.length > 0) && (
        <div className="tests-progress">
          <progress max={Math.max(run.total, 1)} value={run.completed} aria-label="Scenarios completed" />
          <span>{`${String(run.completed)} of ${String(run.total)} · ${String(run.streamed.filter((result) => result.success).length)} passed · ${String(run.streamed.filter((result) => !result.success).length)} failed`}</span>
        </div>
      )}
      {run.failure && <Alert tone="danger">{run.failure}</Alert>}
      {run.report ? <RunResults report={run.report} /> : <StreamedLines results={run.streamed} />}
    </div>
  )
  return (
    <div className="integrations-page">
      <PageHeader icon={<FlaskConical size={22} aria-hidden />} title="Integration Tests" subtitle="Run the business service's integration scenarios." />
      {body}
    </div>
  )
}
