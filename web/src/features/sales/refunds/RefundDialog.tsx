import { useState, type FormEvent } from 'react'
import { Minus, Plus } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { LoadingButton } from '../../../kit/LoadingButton.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { MissingText } from '../../../shared/dates/dateTimeText.ts'
import { RefundApproval } from './RefundApproval.tsx'
import { UnconfirmedNotice, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { useSubmitRefund } from './refundQueries.ts'
import { RefundService, type RefundReceipt, type RefundRequest } from './refundService.ts'
import { lineValue, refundTotal } from './refundValues.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

export interface RefundDialogProps {
  // The refund role: creates a refund without an approval.
  canRefundDirectly: boolean
  formatMoney: (amount: number) => string
  onClose: (changed: boolean) => void
}

type Step = { kind: 'lookup' } | { kind: 'lines'; receipt: RefundReceipt } | { kind: 'done'; refundId: number | null }

const money = (formatMoney: (amount: number) => string, amount: number): string => (amount === 0 ? MissingText : formatMoney(amount))

// "Make Refund": find the sale by its receipt, choose quantities, and record
// the refund, with an approval unless the user holds the refund role.
export function RefundDialog({ canRefundDirectly, formatMoney, onClose }: RefundDialogProps) {
  const [step, setStep] = useState<Step>({ kind: 'lookup' })
  const [receiptNo, setReceiptNo] = useState('')
  const [quantities, setQuantities] = useState<number[]>([])
  const [error, setError] = useState('')
  const [lookingUp, setLookingUp] = useState(false)
  const [approving, setApproving] = useState(false)
  const submission = useSubmitRefund()
  const [changed, setChanged] = useState(false)
  const submitting = submission.busy
  const locked = submission.locked

  const lookUp = async (event?: FormEvent): Promise<void> => {
    event?.preventDefault()
    const wanted = receiptNo.trim()
    if (wanted === '' || lookingUp) return
    setLookingUp(true)
    setError('')
    try {
      const receipt = await RefundService.fetchReceipt(wanted)
      setQuantities(receipt.items.map(() => 0))
      setStep({ kind: 'lines', receipt })
    } catch (failure) {
      setError(describeError(failure, 'Receipt not found.'))
    } finally {
      setLookingUp(false)
    }
  }

  const receipt = step.kind === 'lines' ? step.receipt : null
  const chosen = receipt
    ? receipt.items.map((line, index) => ({ line, quantity: quantities[index] ?? 0 })).filter((entry) => entry.quantity > 0)
    : []
  const total = refundTotal(chosen.map(({ line, quantity }) => ({ quantity, unitPrice: line.unitPrice, percentDiscount: line.percentDiscount })))

  const setQuantity = (index: number, quantity: number): void => {
    if (!receipt) return
    const limit = receipt.items[index].remainingQty
    setQuantities((current) => current.map((value, at) => (at === index ? Math.min(limit, Math.max(0, quantity)) : value)))
  }

  const settle = (result: WriteResult<number | null>): void => {
    if (result.kind === 'confirmed') setStep({ kind: 'done', refundId: result.result })
    if (result.kind === 'refused') setError(describeError(result.error, 'Failed to submit refund.'))
  }

  const submit = async (approvalSessionId: string | null): Promise<void> => {
    if (!receipt) return
    const request: RefundRequest = {
      receiptNo: receipt.receiptNo,
      approvalSessionId,
      items: chosen.map(({ line, quantity }) => ({
        productId: line.productId,
        stockId: line.stockId,
        quantity,
        unitPrice: line.unitPrice,
        percentDiscount: line.percentDiscount,
      })),
    }
    setError('')
    setChanged(true)
    settle(await submission.submit(request))
  }

  const close = (): void => {
    if (submitting) return
    submission.cancel()
    onClose(changed)
  }

  return (
    <>
      <Modal
        open={!approving}
        onClose={close}
        title={step.kind === 'done' ? 'Refund Complete' : 'Make Refund'}
        width="lg"
        closable={!submitting}
        closeOnBackdrop={false}
        className="refund-dialog"
      >
        {step.kind === 'lookup' && (
          <form className="refund-dialog__body" onSubmit={(event) => void lookUp(event)}>
            <p>Enter the receipt number to find the original sale.</p>
            <div className="refund-dialog__lookup">
              <TextField
                label="Receipt number"
                autoFocus
                autoComplete="off"
                value={receiptNo}
                onChange={(event) => {
                  setReceiptNo(event.target.value)
                }}
              />
              <LoadingButton type="submit" loading={lookingUp} loadingText="Looking up..." disabled={receiptNo.trim() === ''}>
                Look Up
              </LoadingButton>
            </div>
            {error !== '' && <Alert tone="danger">{error}</Alert>}
          </form>
        )}
        {receipt && (
          <div className="refund-dialog__body">
            <p className="refund-dialog__receipt">
              Receipt <strong>#{receipt.receiptNo}</strong>
              {receipt.customerName !== '' && <> · <bdi>{receipt.customerName}</bdi></>}
            </p>
            <div className="kit-table-wrap">
              <table className="kit-table refund-lines">
                <thead>
                  <tr>
                    <th>Item</th>
                    <th>Refund Qty</th>
                    <th className="num">Total Refunded</th>
                    <th className="num">Subtotal</th>
                  </tr>
                </thead>
                <tbody>
                  {receipt.items.map((line, index) => {
                    const quantity = quantities[index] ?? 0
                    const refunded = line.alreadyRefundedQty + quantity
                    const none = line.remainingQty <= 0
                    return (
                      <tr key={`${String(line.stockId)}-${String(index)}`}>
                        <td>
                          <span className="refund-lines__item">
                            {line.originalQty}x {line.description}
                          </span>
                          <span className="refund-lines__price">{formatMoney(line.unitPrice)}</span>
                        </td>
                        <td>
                          <span className="refund-stepper">
                            <IconButton
                              label={`Fewer of ${isolatedText(line.description)}`}
                              icon={<Minus aria-hidden="true" size={16} />}
                              size="sm"
                              variant="secondary"
                              disabled={none || quantity <= 0 || locked}
                              onClick={() => {
                                setQuantity(index, quantity - 1)
                              }}
                            />
                            <input
                              className="kit-input refund-stepper__value"
                              aria-label={`Refund quantity of ${isolatedText(line.description)}`}
                              inputMode="numeric"
                              value={quantity}
                              disabled={none || locked}
                              onChange={(event) => {
                                const typed = Number(event.target.value.replace(/[^\d]/g, ''))
                                setQuantity(index, Number.isFinite(typed) ? typed : 0)
                              }}
                            />
                            <IconButton
                              label={`More of ${isolatedText(line.description)}`}
                              icon={<Plus aria-hidden="true" size={16} />}
                              size="sm"
                              variant="secondary"
                              disabled={none || quantity >= line.remainingQty || locked}
                              onClick={() => {
                                setQuantity(index, quantity + 1)
                              }}
                            />
                          </span>
                        </td>
                        <td className="num">{refunded === 0 ? MissingText : refunded}</td>
                        <td className="num">{money(formatMoney, lineValue({ quantity, unitPrice: line.unitPrice, percentDiscount: line.percentDiscount }))}</td>
                      </tr>
                    )
                  })}
                </tbody>
              </table>
            </div>
            <div className="refund-dialog__total">
              <Button
                size="sm"
                disabled={receipt.items.every((line) => line.remainingQty <= 0) || locked}
                onClick={() => {
                  setQuantities(receipt.items.map((line) => Math.max(0, line.remainingQty)))
                }}
              >
                Refund All
              </Button>
              <span>
                Total Refund Amount: <strong>{formatMoney(Math.round(total * 100) / 100)}</strong>
              </span>
            </div>
            {error !== '' && <Alert tone="danger">{error}</Alert>}
            <UnconfirmedNotice write={submission} onRetry={() => void submission.retry().then(settle)} />
            <div className="refund-dialog__actions">
              <Button
                disabled={locked}
                onClick={() => {
                  setError('')
                  setStep({ kind: 'lookup' })
                }}
              >
                Back
              </Button>
              <LoadingButton
                loading={submitting}
                loadingText="Submitting..."
                disabled={chosen.length === 0 || locked}
                onClick={() => {
                  if (canRefundDirectly) void submit(null)
                  else setApproving(true)
                }}
              >
                {canRefundDirectly ? 'Issue Refund' : 'Request Approval'}
              </LoadingButton>
            </div>
          </div>
        )}
        {step.kind === 'done' && (
          <div className="refund-dialog__body">
            <UnconfirmedNotice write={submission} onRetry={() => undefined} />
            <Alert tone="success">Refund recorded successfully{step.refundId === null ? '' : ` (Refund #${String(step.refundId)})`}.</Alert>
            <div className="refund-dialog__actions">
              <Button variant="primary" onClick={close}>
                Done
              </Button>
            </div>
          </div>
        )}
      </Modal>
      {receipt && (
        <RefundApproval
          open={approving}
          payload={{
            receiptNo: receipt.receiptNo,
            date: receipt.date,
            customerName: receipt.customerName,
            items: chosen.map(({ line, quantity }) => ({ description: line.description, quantity, unitPrice: line.unitPrice })),
            totalAmount: total,
          }}
          onApproved={(sessionId) => void submit(sessionId)}
          onDone={() => {
            setApproving(false)
          }}
        />
      )}
    </>
  )
}
