import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { ChangedText, UnconfirmedNotice, type WritePhase } from '../../../shared/attemptKeys/index.ts'
import { quantityText } from '../../../shared/format/formatters.ts'
import { moneyCell } from '../../../shared/inventoryOperations/rowRules.ts'
import type { RefundLine } from './refundLines.ts'

interface Props {
  open: boolean
  onClose: () => void
  lines: readonly RefundLine[]
  recordedStores: ReadonlySet<number>
  supplierName: string
  value: number
  showCost: boolean
  write: { phase: WritePhase; busy: boolean; startAgain: () => void }
  changed: boolean
  onConfirm: () => void
  onRetry: () => void
}

const storesOf = (lines: readonly RefundLine[]) => [...new Map(lines.map((line) => [line.storeId, line.store])).entries()]

// The refund as it will be recorded, store by store, before it is confirmed.
export function ReviewRefundDialog({ open, onClose, lines, recordedStores, supplierName, value, showCost, write, changed, onConfirm, onRetry }: Props) {
  const unconfirmed = write.phase === 'unconfirmed'
  return (
    <Modal
      open={open}
      onClose={onClose}
      title="Review refund"
      width="lg"
      closable={!write.busy}
      footer={
        <>
          <Button disabled={write.busy} onClick={onClose}>Cancel</Button>
          {!unconfirmed && (
            <Button variant="primary" busy={write.busy} busyText="Recording…" onClick={onConfirm}>
              Confirm Refund
            </Button>
          )}
        </>
      }
    >
      <p>
        Returning to <bdi>{supplierName}</bdi>
        {showCost && <> · Estimated value {moneyCell(value)}</>}
      </p>
      {storesOf(lines).map(([storeId, store]) => (
        <section key={storeId} className="supply-refund__store" aria-label={store}>
          <h3>
            {store} {recordedStores.has(storeId) && <span className="muted">(recorded)</span>}
          </h3>
          <ul>
            {lines
              .filter((line) => line.storeId === storeId)
              .map((line) => (
                <li key={line.id}>
                  {line.description}: {quantityText(line.returnQuantity)} ({line.reason}
                  {line.remarks.trim() === '' ? '' : `: ${line.remarks.trim()}`})
                </li>
              ))}
          </ul>
        </section>
      ))}
      <p className="muted">Confirming records the refund immediately. Complete the physical handover later from Pending dispatch.</p>
      {changed && <p role="alert">{ChangedText}</p>}
      <UnconfirmedNotice write={write} onRetry={onRetry} />
    </Modal>
  )
}
