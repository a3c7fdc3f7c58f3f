import { ApprovalActionType, ApprovalDialog } from '../../../shared/approvals/index.ts'

// The approval a refund step needs without the refund role; any outcome but
// approval leaves the refund as it was.
export function RefundApproval({ open, payload, onApproved, onDone }: { open: boolean; payload: unknown; onApproved: (sessionId: string) => void; onDone: () => void }) {
  return (
    <ApprovalDialog
      isOpen={open}
      actionType={ApprovalActionType.refund}
      payload={payload}
      onApproved={(result) => {
        onDone()
        onApproved(result.sessionId)
      }}
      onRejected={onDone}
      onClose={onDone}
    />
  )
}
