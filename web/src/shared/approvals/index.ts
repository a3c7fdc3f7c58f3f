// Approvals: a supervisor's consent for a guarded action.
//
// Use the dialog; it runs one flow and hands back the result:
//
//   <ApprovalDialog isOpen actionType={ApprovalActionType.discount} payload={{ amount, total }}
//     onApproved={(result) => …} onRejected={() => …} onClose={() => …} />
//
// - `onApproved({ sessionId, approvedById, approvedByName })`: the only way the
//   guarded action may go on. Keep `sessionId` for linking; send the approver
//   as the authorizer {id: approvedById, username: approvedByName}.
// - `onRejected()`: rejected, expired or failed, after the user pressed Close.
// - `onClose()`: closed with nothing decided. Either way keep the caller's state.
// - Payload: any value (sent as JSON text) or a text as it is.
// After the transaction: `linkApprovals(sessionIds, journalId, ApprovalReferenceType.saleJournal)`
// (a reprint: `.reprintJournal`); does nothing unless journalId > 0, ignores failures.
// `ApprovalService` holds the calls; `createApprovalFlow`/`useApprovalFlow` are the
// states idle → pending → approved | rejected | expired | error without the dialog.
// Tests: `approvalRoutes` over `approvalData()` (approver "supervisor" / "approve-41"
// may approve; "cashier2" / "till-42" may not).
export { ApprovalDialog, type ApprovalDialogProps } from './ApprovalDialog.tsx'
export {
  createApprovalFlow,
  type ApprovalFlow,
  type ApprovalFlowPorts,
  type ApprovalFlowState,
  type ApprovalResult,
} from './approvalFlow.ts'
export { ApprovalService, linkApprovals, Session as ApprovalSessionReader, type ApprovalSession, type DeviceOtp } from './approvalService.ts'
export { ApprovalActionType, ApprovalReferenceType, SessionStatus, actionName, listedActionName } from './approvalTypes.ts'
export { useApprovalFlow } from './useApprovalFlow.ts'
export { DecisionButtons, type Deciding } from './DecisionButtons.tsx'
