import type { ReceiptData } from '../../shared/printing/receipts/receiptData.ts'
import { itemAmount, itemName } from '../../shared/printing/receipts/receiptFigures.ts'
import { formatCurrency, formatDateTime, formatPoints, paymentLabel } from '../../shared/printing/receipts/receiptText.ts'

// The receipt's figures as the preview screen shows them.
export function ReceiptSummary({ data }: { data: ReceiptData }) {
  const money = (amount: number): string => formatCurrency(amount, data.currency?.code, data.currency?.locale)
  const coupon = data.totals.coupon
  const informational = data.totals.couponIsInformational === true && coupon !== null && coupon !== undefined && coupon.value > 0
  const loyalty = data.totals.loyalty
  return (
    <div className="receipt-summary">
      <dl className="receipt-facts">
        <dt>Date</dt>
        <dd>{formatDateTime(data.timestamp)}</dd>
        <dt>Cashier</dt>
        <dd>{data.cashierInfo?.name || '—'}</dd>
        <dt>Customer</dt>
        <dd>{data.customer?.name || 'Walk-in'}</dd>
      </dl>
      <table className="receipt-items">
        <thead>
          <tr>
            <th>Description</th>
            <th>Qty</th>
            <th>Price</th>
            <th>Total</th>
          </tr>
        </thead>
        <tbody>
          {data.items.map((item, index) => (
            <tr key={index}>
              <td>
                {itemName(item)}
                {informational && (
                  <div className="printer-note">{`Discount: ${money(item.discount ?? 0)}; Net: ${money(item.net ?? 0)}; Tax: ${item.taxKnown === false ? 'Not recorded' : money(item.tax ?? 0)}`}</div>
                )}
              </td>
              <td>{item.quantity}</td>
              <td>{money(item.price)}</td>
              <td>{money(itemAmount(item))}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <dl className="receipt-facts">
        <dt>Subtotal</dt>
        <dd>{money(data.totals.subtotal)}</dd>
        {informational && (
          <>
            <dt>Discount</dt>
            <dd>{money(data.totals.discount)}</dd>
            <dt>Tax</dt>
            <dd>{money(data.totals.tax)}</dd>
          </>
        )}
        <dt>{informational ? 'Saved payable' : 'Grand Total'}</dt>
        <dd>
          <strong>{money(data.totals.grandTotal)}</strong>
        </dd>
        {coupon && (
          <>
            <dt>{`Coupon redeemed (${coupon.code})`}</dt>
            <dd>{money(coupon.value)}</dd>
          </>
        )}
        {data.payments.map((payment) => (
          <div key={payment.type} className="receipt-fact">
            <dt>{paymentLabel(payment.type)}</dt>
            <dd>{money(payment.amount)}</dd>
          </div>
        ))}
        {data.totals.creditBalance !== null && data.totals.creditBalance !== undefined && (
          <>
            <dt>Current Credit Balance</dt>
            <dd>{money(data.totals.creditBalance)}</dd>
          </>
        )}
      </dl>
      {loyalty?.hasLoyalty && (
        <div className="receipt-loyalty">
          <h4>Loyalty</h4>
          {loyalty.pointsEarned !== null && loyalty.pointsEarned !== undefined && <p>{`Points Earned: ${formatPoints(loyalty.pointsEarned)} pts`}</p>}
          {loyalty.pointsBalance !== null && loyalty.pointsBalance !== undefined && <p>{`Current Points: ${formatPoints(loyalty.pointsBalance)} pts`}</p>}
        </div>
      )}
    </div>
  )
}
