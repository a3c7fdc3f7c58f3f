import { useState } from 'react'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { Input, Select } from '../../../kit/Field.tsx'
import { reasonProblem, RefundReasons, type RefundReason } from './refundLines.ts'

interface Props {
  open: boolean
  onClose: () => void
  onApply: (reason: RefundReason, remarks: string) => void
}

// One reason for every row, before all of them are set to their most.
export function RefundAllDialog({ open, onClose, onApply }: Props) {
  const [reason, setReason] = useState<RefundReason>('Damaged')
  const [remarks, setRemarks] = useState('')
  const [problem, setProblem] = useState<string | null>(null)
  return (
    <FormDialog
      open={open}
      onClose={onClose}
      title="Refund All"
      submitLabel="Refund All"
      error={problem}
      onSubmit={() => {
        const found = reasonProblem(reason, remarks)
        setProblem(found)
        if (found === null) onApply(reason, remarks.trim())
      }}
    >
      <p className="muted">This reason applies to all items in this refund.</p>
      <label className="kit-field">
        <span className="kit-field__label">Reason</span>
        <Select value={reason} onChange={(event) => { setReason(event.target.value as RefundReason) }}>
          {RefundReasons.map((entry) => (
            <option key={entry}>{entry}</option>
          ))}
        </Select>
      </label>
      <label className="kit-field">
        <span className="kit-field__label">Remarks</span>
        <Input value={remarks} onChange={(event) => { setRemarks(event.target.value) }} />
      </label>
    </FormDialog>
  )
}
