import { Button } from '../../kit/Button.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'

export type Deciding = 'approve' | 'reject' | null

interface Props {
  deciding: Deciding
  onDecide: (approved: boolean) => void
  onClose: () => void
  // False when the request cannot be approved as it stands.
  approvable?: boolean
  // A decision sent without an answer: neither goes until it is retried or started again.
  held?: boolean
  className: string
}

// Reject, Approve and Close of a request under review; none while one runs.
export function DecisionButtons({ deciding, onDecide, onClose, approvable = true, held = false, className }: Props) {
  return (
    <div className={className}>
      <LoadingButton variant="danger" loading={deciding === 'reject'} loadingText="Rejecting..." disabled={deciding !== null || held} onClick={() => { onDecide(false) }}>
        Reject
      </LoadingButton>
      <LoadingButton loading={deciding === 'approve'} loadingText="Approving..." disabled={deciding !== null || !approvable || held} onClick={() => { onDecide(true) }}>
        Approve
      </LoadingButton>
      <Button onClick={onClose} disabled={deciding !== null}>
        Close
      </Button>
    </div>
  )
}
