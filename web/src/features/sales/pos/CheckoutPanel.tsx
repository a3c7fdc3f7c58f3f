import { Trash2 } from 'lucide-react'
import type { ReactNode } from 'react'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { ReceiptFormatChoices } from './ReceiptFormatChoices.tsx'
import { PaymentMethods, paymentButtonDisabled, type PaymentEntry, type PaymentType } from '../payments/paymentRules.ts'
import type { CheckoutTotals } from './checkoutTotals.ts'
import './pos.css'

interface Props {
  totals: CheckoutTotals
  tax: { rate: number; mode: number }
  payments: readonly PaymentEntry[]
  hasCustomer: boolean
  lineCount: number
  submitting: boolean
  receiptFormat: string
  money: (amount: number) => string
  onReceiptFormat: (format: string) => void
  // Shown while the outlet runs loyalty and no coupon is applied.
  onCoupon: (() => void) | null
  couponCode: string | null
  onPayment: (type: PaymentType) => void
  onRemovePayment: (type: PaymentType) => void
  onComplete: () => void
  onClose: () => void
  // The sales agent and waybill choices, where the outlet uses them.
  extras?: ReactNode
  // Details the sale still needs before it can complete (a waybill's recipient).
  completeBlocked?: boolean
}

const TaxModes = { INCLUSIVE: 1, NO_TAX: 0 }

function Row({ label, value, strong = false, testId }: { label: string; value: string; strong?: boolean; testId?: string }) {
  return (
    <div className={`checkout__row ${strong ? 'checkout__row--total' : ''}`}>
      <span>{label}</span>
      <span data-testid={testId}>{value}</span>
    </div>
  )
}

export function CheckoutPanel(props: Props) {
  const { totals, tax, payments, money, submitting } = props
  const outstanding = totals.outstanding
  const showTax = tax.mode !== TaxModes.NO_TAX && tax.rate > 0
  const label = submitting ? 'Submitting Sale...' : outstanding > 0 ? `Outstanding: ${money(outstanding)}` : 'Complete Sale'
  return (
    <Modal open onClose={props.onClose} title="Checkout" width="lg" closable={!submitting}>
      <div className="checkout">
        <section className="checkout__figures" aria-label="Sale totals">
          <Row label="Subtotal:" value={money(totals.subtotal + totals.lineDiscounts + totals.bulkSavings)} />
          <Row label="Discount:" value={money(totals.lineDiscounts + totals.bulkSavings + totals.coupon)} />
          {props.couponCode !== null ? <Row label={`Coupon (${props.couponCode}) — included in discounts:`} value={money(totals.coupon)} /> : null}
          {showTax ? <Row label={`Tax (${String(tax.rate)}%${tax.mode === TaxModes.INCLUSIVE ? ' incl.' : ''}):`} value={money(totals.tax)} /> : null}
          {payments.map((payment) => (
            <div key={payment.type} className="checkout__row checkout__payment">
              <span>
                {PaymentMethods.find((method) => method.id === payment.type)?.label}
                {payment.type === 'cash' && (payment.changeAmount ?? 0) > 0
                  ? ` Cash ${money(payment.enteredAmount ?? 0)} / Bal ${money(payment.changeAmount ?? 0)}`
                  : ''}
              </span>
              <span>
                {money(payment.amount)}
                <IconButton
                  label={`Remove ${payment.type} payment`}
                  variant="ghost"
                  size="sm"
                  icon={<Trash2 size={14} aria-hidden="true" />}
                  onClick={() => {
                    props.onRemovePayment(payment.type)
                  }}
                />
              </span>
            </div>
          ))}
          <Row label="Total:" strong testId="checkout-total" value={payments.length > 0 ? `${money(outstanding)} / ${money(totals.total)}` : money(totals.total)} />
        </section>
        {props.onCoupon !== null ? (
          <Button onClick={props.onCoupon} disabled={submitting}>
            🏷 Coupon
          </Button>
        ) : null}
        <div className="payment-buttons" role="group" aria-label="Payments">
          {PaymentMethods.map((method) => (
            <button
              key={method.id}
              type="button"
              className={`payment-button payment-button--${method.id}`}
              title={`Add ${method.label} payment`}
              disabled={paymentButtonDisabled(method.id, outstanding, props.hasCustomer)}
              onClick={() => {
                props.onPayment(method.id)
              }}
            >
              {method.label}
            </button>
          ))}
        </div>
        {props.extras}
        <ReceiptFormatChoices value={props.receiptFormat} onChange={props.onReceiptFormat} />
        <Button variant="primary" size="lg" className="checkout__complete" disabled={props.lineCount === 0 || outstanding > 0 || submitting || props.completeBlocked === true} onClick={props.onComplete}>
          {label}
        </Button>
      </div>
    </Modal>
  )
}
