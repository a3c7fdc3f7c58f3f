import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import type { Recovery } from './useReservationWrite.ts'

interface Props {
  recovery: Exclude<Recovery, { kind: 'none' }>
  busy: boolean
  failure: string | null
  onRetry: () => void
  onRestart: () => void
}

// A reservation request was sent and not confirmed: only its result may be checked, by sending exactly it again.
export function RecoveryPanel({ recovery, busy, failure, onRetry, onRestart }: Props) {
  const [leaving, setLeaving] = useState(false)
  return (
    <section className="hotel-recovery" aria-label="Recover reservation result">
      <h2>Recover reservation result</h2>
      {recovery.kind === 'unreadable' ? (
        <Alert tone="warning">
          The saved request cannot be read safely. Restore session storage access or check the reservation receipt before explicitly restarting. No new request will be
          sent.
        </Alert>
      ) : (
        <p>A reservation was submitted without a confirmed result. Retrying sends exactly the same request, so the service records it once.</p>
      )}
      {failure && <Alert>{failure}</Alert>}
      <div className="hotel-actions">
        {recovery.kind === 'retry' && (
          <Button variant="primary" busy={busy} onClick={onRetry}>
            Retry submitted reservation
          </Button>
        )}
        <Button disabled={busy} onClick={() => { setLeaving(true) }}>
          Restart reservation
        </Button>
      </div>
      <ConfirmDialog
        open={leaving}
        onClose={() => { setLeaving(false) }}
        onConfirm={() => {
          setLeaving(false)
          onRestart()
        }}
        title="Leave this reservation?"
        message="The submitted request may already be recorded. Restarting forgets it, and a new reservation may then be a second one for this guest."
        confirmLabel="Restart reservation"
        variant="danger"
      />
    </section>
  )
}
