import { Badge } from '../../../kit/Badge.tsx'
import { dayText, dayTimeText, quantityText } from '../../../shared/format/formatters.ts'
import { balanceOf, isOverdue, paymentState, StateTones } from '../paymentState.ts'
import type { SupplyDetail } from '../supplyService.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'

// The head of a purchase: who, when, how much, and what is left to pay.
export function SupplySummary({ detail, showCost, now }: { detail: SupplyDetail; showCost: boolean; now: Date }) {
  const { formatCurrency: money } = useSettings()
  const { supply, items, transfers } = detail
  const state = paymentState(supply, now, dayText)
  const overdue = isOverdue(supply, now)
  const totalQty = items.reduce((total, item) => total + item.quantity, 0)
  const transferred = transfers.reduce((total, transfer) => total + transfer.totalQuantity, 0)
  const facts: [string, string][] = [
    ['Supplier', supply.supplier],
    ['Entered By', supply.enteredBy || supply.staff],
    ['Purchase Date', dayTimeText(supply.date)],
    ['Entered On', dayTimeText(supply.enteredOn)],
    ['Point of Sale', supply.pointOfSale || '—'],
    ['Total Items', String(items.length)],
    ['Total Qty', quantityText(totalQty)],
    ['Transferred Qty', quantityText(transferred)],
    ...(showCost ? ([['Total Amount', money(supply.amount)], ['Amount Paid', money(supply.paymentPaid ?? supply.cash)]] as [string, string][]) : []),
  ]
  return (
    <section className="supply-summary" aria-label="Purchase summary">
      <dl className="supply-summary__facts">
        {facts.map(([label, value]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>
              <bdi>{value}</bdi>
            </dd>
          </div>
        ))}
      </dl>
      <div className="supply-summary__payment">
        {state && (
          <p>
            <Badge tone={StateTones[state.kind]}>{state.label}</Badge> {supply.isSOR && state.note && <span className="supply-summary__note">{state.note}</span>}
          </p>
        )}
        {supply.dueDate !== null && (
          <p className={overdue ? 'supply-summary__due supply-summary__due--overdue' : 'supply-summary__due'}>
            Due date: {dayText(supply.dueDate)}
            {overdue && ' (overdue)'}
          </p>
        )}
        {showCost && (
          <p>
            Remaining Balance: <strong>{money(balanceOf(supply))}</strong>
          </p>
        )}
      </div>
    </section>
  )
}
