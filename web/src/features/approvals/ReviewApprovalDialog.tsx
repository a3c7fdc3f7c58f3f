import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Badge } from '../../kit/Badge.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { ApprovalActionType, DecisionButtons, listedActionName, type ApprovalSession } from '../../shared/approvals/index.ts'
import { UnconfirmedNotice } from '../../shared/attemptKeys/index.ts'
import { dateTimeText } from '../../shared/dates/dateTimeText.ts'
import { detailsText, discountPercent, initials, isExpired, payloadOf, timeLeft } from './approvalDetails.ts'
import { useApprovalDecision } from './approvalQueries.ts'

type Row = [string, string]

const number = (value: unknown): number => (typeof value === 'number' ? value : Number(value) || 0)
const text = (value: unknown): string => (typeof value === 'string' || typeof value === 'number' ? String(value) : '')
const items = (payload: Record<string, unknown>): Record<string, unknown>[] =>
  Array.isArray(payload.items) ? payload.items.filter((item): item is Record<string, unknown> => typeof item === 'object' && item !== null) : []

function ItemsTable({ headers, rows }: { headers: string[]; rows: string[][] }) {
  return (
    <table className="kit-table">
      <thead>
        <tr>
          {headers.map((header) => (
            <th key={header}>{header}</th>
          ))}
        </tr>
      </thead>
      <tbody>
        {rows.map((row, index) => (
          <tr key={index}>
            {row.map((cell, at) => (
              <td key={at}>{cell}</td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  )
}

function Details({ session, now }: { session: ApprovalSession; now: number }) {
  const payload = payloadOf(session)
  const fields = (rows: Row[]) => (
    <dl className="approvals-screen__fields">
      {rows.map(([label, value]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  )
  if (typeof payload !== 'string' && session.actionType === ApprovalActionType.discount) {
    return fields([
      ['Amount', text(payload.amount)],
      ['Sale Total', text(payload.total)],
      ['Percentage', discountPercent(payload.amount, payload.total)],
    ])
  }
  if (typeof payload !== 'string' && session.actionType === ApprovalActionType.refund) {
    return (
      <>
        {fields([
          ['Receipt', text(payload.receiptNo)],
          ['Customer', text(payload.customerName)],
        ])}
        <ItemsTable headers={['Item', 'Qty', 'Unit Price']} rows={items(payload).map((item) => [text(item.description), text(item.quantity), text(item.unitPrice)])} />
        {fields([['Total Amount', text(payload.totalAmount)]])}
      </>
    )
  }
  if (typeof payload !== 'string' && session.actionType === ApprovalActionType.expense) {
    const lines = items(payload)
    return (
      <>
        {fields([
          ['Date', text(payload.date)],
          ['Remarks', text(payload.remarks)],
        ])}
        <ItemsTable
          headers={['Category', 'Qty', 'Cost', 'Amount']}
          rows={lines.map((item) => [`Item #${text(item.itemId)}`, text(item.quantity), text(item.cost), String(number(item.cost) * number(item.quantity))])}
        />
        {fields([['Total', String(lines.reduce((sum, item) => sum + number(item.cost) * number(item.quantity), 0))]])}
      </>
    )
  }
  return fields([
    ['Requested At', dateTimeText(session.createdOn)],
    ['Expires', timeLeft(session.expiresOn, now)],
    ['Details', detailsText(session)],
  ])
}

// "Review Approval Request": the request in full, approved or rejected here.
export function ReviewApprovalDialog({ session, onClose }: { session: ApprovalSession; onClose: () => void }) {
  const decision = useApprovalDecision(session, onClose)
  // The moment the request was opened for review.
  const [now] = useState(() => Date.now())
  const expired = isExpired(session, now)
  const close = (): void => {
    decision.cancel()
    onClose()
  }
  return (
    <Modal open onClose={close} title="Review Approval Request" width="lg" closable={decision.deciding === null} closeOnBackdrop={false}>
      <div className="approvals-screen__review">
        <div className="approvals-screen__requester">
          <span className="approvals-screen__avatar" aria-hidden="true">
            {initials(session.requestedByName)}
          </span>
          <strong>{session.requestedByName}</strong>
          <Badge tone="brand">{listedActionName(session.actionType)}</Badge>
        </div>
        <p>
          Approval Status: <Badge tone={expired ? 'danger' : 'warning'}>{expired ? 'Expired' : 'Pending'}</Badge>
        </p>
        <h3>Transaction Details</h3>
        <Details session={session} now={now} />
        {expired && (
          <Alert tone="warning" title="Action Required">
            This request has expired. Approving it may require additional verification.
          </Alert>
        )}
        {decision.error !== '' && <Alert tone="danger">{decision.error}</Alert>}
        <UnconfirmedNotice write={decision.commit} onRetry={decision.retryCommit} />
        <UnconfirmedNotice write={decision.resolution} onRetry={decision.retryResolution} />
        <DecisionButtons className="approvals-screen__actions" deciding={decision.deciding} held={decision.held} onDecide={(approved) => void decision.decide(approved)} onClose={close} />
      </div>
    </Modal>
  )
}
