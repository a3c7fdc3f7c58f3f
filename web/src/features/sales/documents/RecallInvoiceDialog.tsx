import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { SalesService } from '../salesService.ts'

interface RecallInvoiceProps {
  storeId: number | string | null
  onClose: () => void
  // The document as the service gave it, for the point of sale to recall.
  onFound: (document: unknown) => void
}

export function RecallInvoiceDialog({ storeId, onClose, onFound }: RecallInvoiceProps) {
  const [code, setCode] = useState('')
  const [error, setError] = useState<string | null>(null)
  const [looking, setLooking] = useState(false)

  const lookUp = async (): Promise<void> => {
    if (looking) return
    if (code.trim() === '') {
      setError('Please enter an invoice code.')
      return
    }
    if (storeId === null) {
      setError('No store selected. Please select a store first.')
      return
    }
    setLooking(true)
    setError(null)
    try {
      onFound(await SalesService.fetchInvoiceByCode(code.trim(), storeId))
    } catch (failure) {
      setError(describeError(failure, 'Failed to retrieve invoice.'))
    } finally {
      setLooking(false)
    }
  }

  return (
    <Modal
      open
      onClose={onClose}
      title="Recall Invoice"
      width="420px"
      footer={
        <>
          <Button onClick={onClose}>Cancel</Button>
          <Button variant="primary" type="submit" form="recall-invoice" busy={looking} busyText="Looking up...">
            Look Up
          </Button>
        </>
      }
    >
      <form
        id="recall-invoice"
        onSubmit={(event) => {
          event.preventDefault()
          void lookUp()
        }}
      >
        <p>Enter the number on the invoice to retrieve it into the cart.</p>
        <TextField label="Invoice Code" placeholder="e.g. 00123" autoFocus value={code} onChange={(event) => { setCode(event.target.value); }} />
        {error !== null && <Alert>{error}</Alert>}
      </form>
    </Modal>
  )
}
