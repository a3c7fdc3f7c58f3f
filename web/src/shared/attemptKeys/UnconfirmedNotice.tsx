import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import type { WritePhase } from './keyedWrite.ts'
import type { Check } from './keyedWrite.ts'
import { CheckingText, lockedText, RecordedNoticeText, StartAgainText } from './writeTexts.ts'

interface Props {
  write: { phase: WritePhase; check?: Check | null; where?: string | null; recorded?: boolean; startAgain: () => void }
  onRetry: () => void
}

// The one notice of a write whose outcome is not known: what is true of it,
// and the two ways on; and of one found recorded by reading back.
export function UnconfirmedNotice({ write, onRetry }: Props) {
  if (write.phase === 'checking') return <Alert tone="warning">{CheckingText}</Alert>
  if (write.phase === 'open' && write.recorded === true) return <Alert tone="success">{RecordedNoticeText}</Alert>
  if (write.phase !== 'unconfirmed') return null
  return (
    <Alert tone="warning" title="Not confirmed">
      <p>{lockedText(write.check, write.where)}</p>
      <p>{StartAgainText}</p>
      <p className="attempt-notice__actions">
        <Button variant="primary" size="sm" onClick={onRetry}>
          Retry
        </Button>
        <Button size="sm" onClick={write.startAgain}>
          Start again
        </Button>
      </p>
    </Alert>
  )
}
