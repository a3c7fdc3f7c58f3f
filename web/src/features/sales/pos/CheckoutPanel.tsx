import { Trash2, X } from 'lucide-react'
import type { ReactNode } from 'react'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { ReceiptFormatChoices } from './ReceiptFormatChoices.tsx'
import { PaymentMethods, paymentButtonDisabled, type PaymentEntry, type PaymentType } from '../../../shared/payments/paymentRules.ts'
import type { CheckoutTotals } from './checkoutTotals.ts'
import { NeedsValidationText, PreviewNoteText, type CouponPreview } from './couponPreview.ts'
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
  onClearCoupon: () => void
  couponPreview: CouponPreview | null
  // "% Discount": refused while a line has a discount of its own.
  onDiscount: () => void
  lineDiscounted: boolean
  // The "×" beside the discount: every line's own discount back to 0.
  onRemoveDiscounts: () => void
  onPayment: (type: PaymentType) => void
  // The payment modes the outlet takes; the others are not offered.
  offeredPayments: ReadonlySet<PaymentType>
  onRemovePayment: (type: PaymentType) => void
  onComplete: () => void
  // The sales agent and waybill choices, where the outlet uses them.
  extras?: ReactNode
  // Details the sale still needs before it can complete (a waybill's recipient).
  completeBlocked?: boolean
  // Why the last "Complete Sale" did not complete, shown beside it.
  completeRefusal?: string | null
}

const TaxModes = { INCLUSIVE: 1, NO_TAX: 0 }

interface RowAction {
  label: string
  run: () => void
  icon?: ReactNode
}

function Row({ label, value, strong = false, testId, onRemove }: { label: string; value: string; strong?: boolean; testId?: string; onRemove?: RowAction }) {
  return (
    <div className={`checkout__row ${strong ? 'checkout__row--total' : ''} ${onRemove ? 'checkout__payment' : ''}`}>
      <span>{label}</span>
      <span>
        <span data-testid={testId}>{value}</span>
        {onRemove ? <IconButton label={onRemove.label} variant="ghost" size="sm" icon={onRemove.icon ?? <Trash2 size={14} aria-hidden="true" />} onClick={onRemove.run} /> : null}
      </span>
    </div>
  )
}

export function CheckoutPanel(props: Props) {
  const { totals, tax, payments, money, submitting } = props
  const outstanding = totals.outstanding
  const showTax = tax.mode !== TaxModes.NO_TAX && tax.rate > 0
  const label = submitting ? 'Submitting Sale...' : outstanding > 0 ? `Outstanding: ${money(outstanding)}` : 'Complete Sale'
  return (
    <div className="checkout">
      <section className="checkout__figures" aria-label="Sale totals">
        <Row label="Subtotal:" value={money(totals.subtotal + totals.lineDiscounts + totals.bulkSavings)} />
        <Row
          label="Discount:"
          value={money(totals.lineDiscounts + totals.bulkSavings + totals.coupon)}
          onRemove={totals.lineDiscounts > 0 && !submitting ? { label: 'Remove all discounts', run: props.onRemoveDiscounts, icon: <X size={14} aria-hidden="true" /> } : undefined}
        />
        {props.couponCode !== null ? (
          <Row
            label={`Coupon (${props.couponCode}) — included in discounts:`}
            value={money(totals.coupon)}
            onRemove={submitting ? undefined : { label: 'Remove coupon', run: props.onClearCoupon }}
          />
        ) : null}
        {showTax ? <Row label={`Tax (${String(tax.rate)}%${tax.mode === TaxModes.INCLUSIVE ? ' incl.' : ''}):`} value={money(totals.tax)} /> : null}
        {payments.map((payment) => (
          <Row
            key={payment.type}
            label={
              payment.type === 'cash' && (payment.changeAmount ?? 0) > 0
                ? `Cash ${money(payment.enteredAmount ?? 0)} / Bal ${money(payment.changeAmount ?? 0)}`
                : (PaymentMethods.find((method) => method.id === payment.type)?.label ?? '')
            }
            value={money(payment.amount)}
            onRemove={{
              label: `Remove ${payment.type} payment`,
              run: () => {
                props.onRemovePayment(payment.type)
              },
            }}
          />
        ))}
        <Row label="Total:" strong testId="checkout-total" value={payments.length > 0 ? `${money(outstanding)} / ${money(totals.total)}` : money(totals.total)} />
      </section>
      {props.couponPreview !== null ? <CouponAllocation preview={props.couponPreview} money={money} /> : null}
      <div className="checkout__discounts">
        <Button
          onClick={props.onDiscount}
          disabled={submitting || props.lineDiscounted}
          title={props.lineDiscounted ? 'Remove item discounts first' : undefined}
        >
          % Discount
        </Button>
        {props.onCoupon !== null ? (
          <Button onClick={props.onCoupon} disabled={submitting}>
            🏷 Coupon
          </Button>
        ) : null}
      </div>
      <div className="payment-buttons" role="group" aria-label="Payments">
        {PaymentMethods.filter((method) => props.offeredPayments.has(method.id)).map((method) => (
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
      {props.completeRefusal ? (
        <p className="checkout__refusal" role="alert">
          {props.completeRefusal}
        </p>
      ) : null}
      <Button variant="primary" size="lg" className="checkout__complete" disabled={props.lineCount === 0 || outstanding > 0 || submitting || props.completeBlocked === true} onClick={props.onComplete}>
        {label}
      </Button>
    </div>
  )
}

function CouponAllocation({ preview, money }: { preview: CouponPreview; money: (amount: number) => string }) {
  return (
    <section className="checkout__coupon" aria-label="Coupon allocation">
      <table className="checkout__coupon-table">
        <thead>
          <tr>
            <th scope="col">Item</th>
            <th scope="col">Coupon share</th>
            <th scope="col">Discount</th>
            <th scope="col">Tax</th>
            <th scope="col">Payable</th>
          </tr>
        </thead>
        <tbody>
          {preview.lines.map((line, index) => (
            <tr key={index}>
              <td>{line.name}</td>
              <td>{money(line.couponShare)}</td>
              <td>{money(line.discount)}</td>
              <td>{money(line.tax)}</td>
              <td>{money(line.payable)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <p className="checkout__note">{PreviewNoteText}</p>
      {preview.exact ? null : <p className="checkout__note checkout__note--warning">{NeedsValidationText}</p>}
    </section>
  )
}
