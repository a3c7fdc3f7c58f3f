import { useState } from 'react'
import { getState } from '../platform/version/versionState.ts'
import { DefaultDownloadBase } from '../features/updates/downloadLinks.ts'
import { setPendingSalesQueue } from '../features/updates/pendingSales.ts'
import { getUpdateAction } from '../features/updates/updateAction.ts'

// The page's update action with its reports, for the journeys; with
// "pendingSales" in the query the offline queue reads as holding that many sales.
export function UpdateActionScreen() {
  const [status, setStatus] = useState('idle')
  const [percent, setPercent] = useState<number | null>(null)
  const [outcome, setOutcome] = useState('')
  const action = getUpdateAction(getState(), DefaultDownloadBase)
  const run = async (): Promise<void> => {
    const pending = Number(new URLSearchParams(window.location.search).get('pendingSales') ?? 0)
    if (pending > 0) setPendingSalesQueue({ syncAll: () => Promise.resolve(), pendingCount: () => Promise.resolve(pending) })
    const result = await action.action?.({ onStatus: setStatus, onProgress: (progress) => { setPercent(progress.percent) } })
    setOutcome(JSON.stringify(result ?? null))
  }
  return (
    <section>
      <button type="button" onClick={() => void run()}>
        {action.label}
      </button>
      <p data-testid="update-status">
        {status} {percent ?? ''}
      </p>
      <p data-testid="update-outcome">{outcome}</p>
    </section>
  )
}
