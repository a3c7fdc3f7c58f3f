import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'

// Letting go of a bill that may already be posted is the user's choice, made knowingly.
export function StartBillAgainDialog({ open, onClose, onConfirm }: { open: boolean; onClose: () => void; onConfirm: () => void }) {
  return (
    <ConfirmDialog
      open={open}
      onClose={onClose}
      onConfirm={onConfirm}
      title="Start this bill again?"
      message="The unconfirmed bill may already be recorded. Starting again forgets it, and a new bill may then charge these items a second time."
      confirmLabel="Start again"
      variant="danger"
    />
  )
}
