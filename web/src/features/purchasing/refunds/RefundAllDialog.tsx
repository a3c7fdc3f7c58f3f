import { useState } from 'react'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { Field, Input, Select } from '../../../kit/Field.tsx'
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
      <Field label="Reason">
        {({ id }) => (
          <Select id={id} value={reason} onChange={(event) => { setReason(event.target.value as RefundReason) }}>
            {RefundReasons.map((entry) => (
              <option key={entry}>{entry}</option>
            ))}
          </Select>
        )}
      </Field>
      <Field label="Remarks">
        {({ id }) => (
          <Input id={id} value={remarks} onChange={(event) => { setRemarks(event.target.value) }} />
        )}
      </Field>
    </FormDialog>
  )
}
