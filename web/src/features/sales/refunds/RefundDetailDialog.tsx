import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { LoadingButton } from '../../../kit/LoadingButton.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { dateText } from '../../../shared/dates/dateTimeText.ts'
import { useBankAccounts } from '../../../shared/payments/paymentQueries.ts'
import { RefundApproval } from './RefundApproval.tsx'
import { UnconfirmedNotice, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { BankAccountMissingText, pointOfSaleId, useAuthorizeRefund, usePayRefund } from './refundQueries.ts'
import { RefundStatus, type ActiveRefund } from './refundService.ts'
import { configuredModes, lineValue, offeredModes, PaymentMode, PaymentModeNames, refundPayment, type RefundPaymentMode } from './refundValues.ts'

export interface RefundDetailDialogProps {
  refund: ActiveRefund
  canRefundDirectly: boolean
  // The outlet's `refundPaymentTypes`.
  refundPaymentTypes: unknown
  formatMoney: (amount: number) => string
  onClose: (changed: boolean) => void
}

const titleOf = (statusId: number): string =>
  statusId === RefundStatus.pending ? 'Refund Details — Pending Authorization' : statusId === RefundStatus.authorised ? 'Process Refund Payment' : 'Refund Details'

// One active refund: authorise it while pending, pay it out once authorised.
export function RefundDetailDialog({ refund, canRefundDirectly, refundPaymentTypes, formatMoney, onClose }: RefundDetailDialogProps) {
  const [statusId, setStatusId] = useState(refund.statusId)
  const [paid, setPaid] = useState(false)
  const [changed, setChanged] = useState(false)
  const [error, setError] = useState('')
  const [approving, setApproving] = useState(false)
  const modes = offeredModes(refundPaymentTypes, refund.hasCreditPayment)
  const configured = configuredModes(refundPaymentTypes) !== null
  const [mode, setMode] = useState<RefundPaymentMode>(modes[0])
  const [chosenAccount, setChosenAccount] = useState<number | null>(null)
  const authorization = useAuthorizeRefund()
  const payment = usePayRefund(refund.refundId)
  const banking = statusId === RefundStatus.authorised && !paid && mode === PaymentMode.bankTransfer
  // The till's bank accounts with their cached fallback: a failing call does not block the refund.
  const accounts = useBankAccounts(false, banking)
  const listed = accounts.status === 'ready' ? accounts.items : []
  const onlyAccount = listed.length === 1 ? listed[0].id : null
  const bankAccountId = chosenAccount ?? onlyAccount
  const busy = authorization.isPending || payment.busy
  const locked = busy || payment.locked

  const authorize = async (approvalSessionId: string | null): Promise<void> => {
    setError('')
    setChanged(true)
    try {
      await authorization.mutateAsync({ refundId: refund.refundId, approvalSessionId })
      setStatusId(RefundStatus.authorised)
    } catch (failure) {
      setError(describeError(failure, 'Failed to authorize refund.'))
    }
  }

  const settle = (result: WriteResult<unknown>): void => {
    if (result.kind === 'confirmed') setPaid(true)
    if (result.kind === 'refused') setError(describeError(result.error, 'Failed to process refund payment.'))
  }

  const pay = async (): Promise<void> => {
    if (payment.locked) return
    const body = refundPayment(refund.refundId, mode, bankAccountId, 0)
    if (body === null) {
      setError(BankAccountMissingText)
      return
    }
    body.posId = await pointOfSaleId()
    setError('')
    setChanged(true)
    settle(await payment.submit(body))
  }

  const close = (): void => {
    if (busy) return
    payment.cancel()
    onClose(changed)
  }

  return (
    <>
      <Modal open={!approving} onClose={close} title={paid ? 'Refund Complete' : titleOf(statusId)} width="lg" closable={!busy} closeOnBackdrop={false}>
        <div className="refund-dialog__body">
          <p className="refund-dialog__receipt">
            #{refund.receiptNo} · {dateText(refund.date)} · {refund.enteredBy}
          </p>
          <div className="kit-table-wrap">
            <table className="kit-table">
              <thead>
                <tr>
                  <th>Item</th>
                  <th className="num">Qty</th>
                  <th className="num">Unit Price</th>
                  <th className="num">Value</th>
                </tr>
              </thead>
              <tbody>
                {refund.items.map((item, index) => (
                  <tr key={`${item.description}-${String(index)}`}>
                    <td>{item.description}</td>
                    <td className="num">{item.quantity}</td>
                    <td className="num">{formatMoney(item.unitPrice)}</td>
                    <td className="num">
                      {formatMoney(lineValue({ quantity: item.quantity, unitPrice: item.unitPrice, percentDiscount: item.percentageDiscount }))}
                      {item.percentageDiscount > 0 && <span className="refund-lines__price"> (−{item.percentageDiscount}%)</span>}
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
          <div className="refund-dialog__total">
            <span />
            <span>
              Total Refund Amount <strong>{formatMoney(refund.totalAmount)}</strong>
            </span>
          </div>
          {paid ? (
            <>
              <UnconfirmedNotice write={payment} onRetry={() => undefined} />
              <Alert tone="success">Refund payment processed successfully (Refund #{refund.refundId}).</Alert>
              <div className="refund-dialog__actions">
                <Button variant="primary" onClick={close}>
                  Done
                </Button>
              </div>
            </>
          ) : statusId === RefundStatus.authorised ? (
            <>
              {configured && (
                <Field label="Payment mode">
                  {({ id }) => (
                    <Select
                      id={id}
                      value={mode}
                      disabled={locked}
                      onChange={(event) => {
                        setMode(Number(event.target.value) as RefundPaymentMode)
                        setError('')
                      }}
                    >
                      {modes.map((option) => (
                        <option key={option} value={option}>
                          {PaymentModeNames[option]}
                        </option>
                      ))}
                    </Select>
                  )}
                </Field>
              )}
              {configured && mode === PaymentMode.bankTransfer && (
                <Field label="Bank account">
                  {({ id }) =>
                    accounts.status === 'loading' ? (
                      <span id={id}>Loading accounts…</span>
                    ) : (
                      <Select
                        id={id}
                        value={bankAccountId ?? ''}
                        disabled={locked}
                        onChange={(event) => {
                          setChosenAccount(event.target.value === '' ? null : Number(event.target.value))
                        }}
                      >
                        <option value="">Select a bank account</option>
                        {listed.map((account) => (
                          <option key={account.id} value={account.id}>
                            {account.description}
                          </option>
                        ))}
                      </Select>
                    )
                  }
                </Field>
              )}
              {accounts.status === 'failed' && <Alert tone="danger">{accounts.message}</Alert>}
              {error !== '' && <Alert tone="danger">{error}</Alert>}
              <UnconfirmedNotice write={payment} onRetry={() => void payment.retry().then(settle)} />
              <div className="refund-dialog__actions">
                <Button onClick={close} disabled={busy}>
                  Cancel
                </Button>
                <LoadingButton loading={payment.busy} loadingText="Processing…" disabled={locked} onClick={() => void pay()}>
                  Confirm Payment
                </LoadingButton>
              </div>
            </>
          ) : statusId === RefundStatus.pending ? (
            <>
              {error !== '' && <Alert tone="danger">{error}</Alert>}
              <div className="refund-dialog__actions">
                <Button onClick={close} disabled={busy}>
                  Cancel
                </Button>
                <LoadingButton
                  loading={authorization.isPending}
                  loadingText="Authorizing…"
                  onClick={() => {
                    if (canRefundDirectly) void authorize(null)
                    else setApproving(true)
                  }}
                >
                  {canRefundDirectly ? 'Authorize Refund' : 'Request Authorization'}
                </LoadingButton>
              </div>
            </>
          ) : (
            <div className="refund-dialog__actions">
              <Button onClick={close}>Close</Button>
            </div>
          )}
        </div>
      </Modal>
      <RefundApproval
        open={approving}
        payload={{ receiptNo: refund.receiptNo, date: refund.date, enteredBy: refund.enteredBy, totalAmount: refund.totalAmount }}
        onApproved={(sessionId) => void authorize(sessionId)}
        onDone={() => {
          setApproving(false)
        }}
      />
    </>
  )
}
