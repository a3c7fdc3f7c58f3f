import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { clearAttemptKey } from '../../../shared/attemptKeys/index.ts'
import { BillKind, billScope, HeldUnreadableText } from './billRequest.ts'
import { StartBillAgainDialog } from './StartBillAgainDialog.tsx'

// A bill an earlier page left unconfirmed can no longer be read: nothing is
// resent or replaced until the user lets it go on purpose.
export function HeldBillPanel({ encounterId, onCleared }: { encounterId: number; onCleared: () => void }) {
  const [asking, setAsking] = useState(false)
  return (
    <section className="clinic-panel" aria-label="Billing">
      <Alert title={HeldUnreadableText}>
        <p>An earlier bill of this encounter was not confirmed and its saved request cannot be read. Check the patient’s account before billing again.</p>
      </Alert>
      <div className="clinic-actions">
        <Button onClick={() => { setAsking(true) }}>Start again</Button>
      </div>
      <StartBillAgainDialog
        open={asking}
        onClose={() => { setAsking(false) }}
        onConfirm={() => {
          setAsking(false)
          clearAttemptKey(BillKind, billScope(encounterId))
          onCleared()
        }}
      />
    </section>
  )
}
