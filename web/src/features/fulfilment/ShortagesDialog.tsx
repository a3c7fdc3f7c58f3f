import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
import type { FulfilmentLine } from './fulfilmentReaders.ts'

interface ShortagesDialogProps {
  shortages: readonly FulfilmentLine[]
  busy: boolean
  onClose: () => void
  onAdopt: () => void
}

export function ShortagesDialog({ shortages, busy, onClose, onAdopt }: ShortagesDialogProps) {
  const [confirmed, setConfirmed] = useState(false)
  return (
    <Modal
      open
      onClose={onClose}
      title="Adopt physical shortages"
      width="520px"
      footer={
        <>
          <Button onClick={onClose}>Cancel</Button>
          <Button variant="primary" disabled={!confirmed} busy={busy} onClick={onAdopt}>
            Adopt shortages & complete
          </Button>
        </>
      }
    >
      <p>Completing will reduce these invoice quantities and recalculate totals. Previous picks remain as evidence. This does not record goods as returned.</p>
      <ul className="fulfilment-shortages">
        {shortages.map((line) => (
          <li key={String(line.id)}>{`${line.description}: ${String(line.quantity)} → ${String(line.counted ?? 0)} ${line.unit}`}</li>
        ))}
      </ul>
      <label className="fulfilment-confirm">
        <input type="checkbox" required checked={confirmed} onChange={(event) => { setConfirmed(event.target.checked); }} />
        I confirm these shortages should change the invoice.
      </label>
    </Modal>
  )
}
