import { StartFreshButton } from './StartFreshButton.tsx'

export function SetupErrorScreen({ error, snapshot, onRetry }: { error: string; snapshot: unknown; onRetry: () => void }) {
  return (
    <div className="setup-card setup-error">
      <span className="setup-error-icon" aria-hidden="true">
        ⚠️
      </span>
      <h1>Setup Error</h1>
      <p role="alert">{error}</p>
      <div className="actions">
        <button type="button" className="button button-primary" onClick={onRetry}>
          🔄 Retry Setup
        </button>
        <StartFreshButton />
      </div>
      <p>
        <strong>Need to start over?</strong> Click &quot;Start Fresh&quot; to clear all setup data and begin the registration process again.
      </p>
      <p>If you continue to experience issues:</p>
      <ul>
        <li>Check your internet connection</li>
        <li>Verify your business ID</li>
        <li>Try refreshing the page</li>
        <li>Contact support if the problem persists</li>
      </ul>
      <details>
        <summary>Debug Information</summary>
        <pre>{JSON.stringify(snapshot ?? { message: 'No setup diagnostics captured yet.' }, null, 2)}</pre>
      </details>
    </div>
  )
}
