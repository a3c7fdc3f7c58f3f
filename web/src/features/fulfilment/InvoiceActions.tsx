import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { recallLabel, type InvoiceAction, type InvoiceHandOff, type InvoiceRef } from './invoiceHandOff.ts'

interface Props {
  // The invoice as it now stands (the queue loads it first for its store).
  load: () => Promise<InvoiceRef>
  statusId: number
  offered: readonly InvoiceAction[]
  HandOff: InvoiceHandOff
  // Role 16 edits pro-forma invoices.
  canEdit: boolean
  // While the invoice view runs a step, nothing else starts.
  disabled?: boolean
  size?: 'sm' | 'md'
}

const labelOf = (action: InvoiceAction, statusId: number): string => (action === 'edit' ? 'Edit Invoice' : action === 'reprint' ? 'Reprint Invoice' : recallLabel(statusId))

// Edit Invoice (role 16), Reprint Invoice and Recall into POS, handed to the selling side.
export function InvoiceActions({ load, statusId, offered, HandOff, canEdit, disabled = false, size = 'md' }: Props) {
  const [busy, setBusy] = useState<InvoiceAction | null>(null)
  const [open, setOpen] = useState<{ action: InvoiceAction; invoice: InvoiceRef } | null>(null)
  const shown = offered.filter((action) => action !== 'edit' || canEdit)

  const start = async (action: InvoiceAction): Promise<void> => {
    if (busy !== null) return
    setBusy(action)
    try {
      setOpen({ action, invoice: await load() })
    } catch (error) {
      showToast(describeError(error, 'Invoice or batch could not be opened.'), 'error')
    } finally {
      setBusy(null)
    }
  }

  return (
    <>
      {shown.map((action) => (
        <Button key={action} size={size} busy={busy === action} disabled={disabled} onClick={() => void start(action)}>
          {labelOf(action, statusId)}
        </Button>
      ))}
      {open !== null && (
        <HandOff
          action={open.action}
          invoice={open.invoice}
          onClose={() => {
            setOpen(null)
          }}
        />
      )}
    </>
  )
}
