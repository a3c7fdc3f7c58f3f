import { RefreshCw, TriangleAlert } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import { CentredPanel } from '../../kit/CentredPanel.tsx'
import { StartFreshButton } from './StartFreshButton.tsx'

export function SetupErrorScreen({ error, snapshot, onRetry }: { error: string; snapshot: unknown; onRetry: () => void }) {
  return (
    <CentredPanel wide>
      <TriangleAlert className="setup-error__icon" aria-hidden="true" size={40} />
      <h1>Setup Error</h1>
      <p role="alert" className="setup-error__text">
        {error}
      </p>
      <div className="actions">
        <StartFreshButton />
        <Button variant="primary" icon={<RefreshCw aria-hidden="true" size={16} />} onClick={onRetry}>
          Retry Setup
        </Button>
      </div>
      <p>
        <strong>Need to start over?</strong> Click &quot;Start Fresh&quot; to clear all setup data and begin the registration process again.
      </p>
      <div>
        <p>If you continue to experience issues:</p>
        <ul>
          <li>Check your internet connection</li>
          <li>Verify your business ID</li>
          <li>Try refreshing the page</li>
          <li>Contact support if the problem persists</li>
        </ul>
      </div>
      <details className="debug-details">
        <summary>Debug Information</summary>
        <pre>{JSON.stringify(snapshot ?? { message: 'No setup diagnostics captured yet.' }, null, 2)}</pre>
      </details>
    </CentredPanel>
  )
}
