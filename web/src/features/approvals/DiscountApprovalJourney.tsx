import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { ApprovalActionType, ApprovalDialog, type ApprovalResult } from '../../shared/approvals/index.ts'

// The journey build's stand-in for the checkout's total discount: 50 off a
// total of 400 is above the cashier's limit and needs a supervisor.
export function DiscountApprovalScreen() {
  const [asking, setAsking] = useState(false)
  const [result, setResult] = useState<ApprovalResult | null>(null)
  const [refused, setRefused] = useState(false)
  return (
    <main className="page">
      <h1>Checkout</h1>
      <p>Total ₦400.00 · discount ₦50.00</p>
      <Button
        variant="primary"
        onClick={() => {
          setRefused(false)
          setAsking(true)
        }}
      >
        Apply Discount
      </Button>
      {result && <p role="status">Discount approved by {result.approvedByName} ({result.sessionId})</p>}
      {refused && <p role="status">Discount not applied</p>}
      <ApprovalDialog
        isOpen={asking}
        actionType={ApprovalActionType.discount}
        payload={{ amount: 50, total: 400 }}
        onApproved={(approved) => {
          setAsking(false)
          setResult(approved)
        }}
        onRejected={() => {
          setAsking(false)
          setRefused(true)
        }}
        onClose={() => {
          setAsking(false)
        }}
      />
    </main>
  )
}
