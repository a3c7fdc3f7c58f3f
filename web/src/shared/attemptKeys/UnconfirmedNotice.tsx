import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import type { WritePhase } from './keyedWrite.ts'

export const CheckingText = 'No answer came back. Checking what the service recorded…'
export const UnconfirmedText =
  'No answer came back, so this may already be recorded: what the service holds now is shown. Retry sends exactly the same again; pressing it will not record it twice.'
export const StartAgainText = 'To change anything, start again: the first may have been recorded, and what you send after starting again is recorded as new.'
export const ChangedText = 'This was sent without an answer and may already be recorded. Retry it unchanged, or start again to send a changed one.'

interface Props {
  write: { phase: WritePhase; startAgain: () => void }
  onRetry: () => void
}

// The one notice of a write whose outcome is not known: what is true of it,
// and the two ways on.
export function UnconfirmedNotice({ write, onRetry }: Props) {
  if (write.phase === 'checking') return <Alert tone="warning">{CheckingText}</Alert>
  if (write.phase !== 'unconfirmed') return null
  return (
    <Alert tone="warning" title="Not confirmed">
      <p>{UnconfirmedText}</p>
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
