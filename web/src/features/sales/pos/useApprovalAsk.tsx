import { useState, type ReactNode } from 'react'
import { ApprovalDialog, type ApprovalResult } from '../../../shared/approvals/index.ts'

export interface ApprovalAsk {
  actionType: number
  payload: unknown
  // The only way the guarded step goes on.
  onApproved: (approval: ApprovalResult) => void
}

// One approval at a time at the till: ask, and the step goes on only when it is given.
export function useApprovalAsk(): { ask: (request: ApprovalAsk) => void; dialog: ReactNode } {
  const [asking, setAsking] = useState<ApprovalAsk | null>(null)
  const drop = (): void => {
    setAsking(null)
  }
  const dialog =
    asking === null ? null : (
      <ApprovalDialog
        isOpen
        actionType={asking.actionType}
        payload={asking.payload}
        onApproved={(approval) => {
          setAsking(null)
          asking.onApproved(approval)
        }}
        onRejected={drop}
        onClose={drop}
      />
    )
  return { ask: setAsking, dialog }
}
