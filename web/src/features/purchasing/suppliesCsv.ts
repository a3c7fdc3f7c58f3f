import { datedCsvName, downloadCsv } from '../../platform/export/csv.ts'
import { dayTimeText } from '../../shared/format/formatters.ts'
import type { GroupSummary } from '../../shared/groupedSummary/index.ts'
import { balanceOf } from './paymentState.ts'
import { statusName } from './supplyList.ts'
import type { Supply } from './supplyService.ts'

// The purchases shown, as a spreadsheet named after the list and today.
export function suppliesRows(supplies: readonly Supply[], now: Date, showCost: boolean): unknown[][] {
  const header = ['Receipt #', 'Supplier', 'Store', 'Staff', 'Date', 'Status', ...(showCost ? ['Total Amount', 'Paid', 'Balance'] : [])]
  return [
    header,
    ...supplies.map((supply) => [
      supply.receiptNo,
      supply.supplier,
      supply.store,
      supply.enteredBy || supply.staff,
      dayTimeText(supply.date),
      statusName(supply, now) ?? '',
      ...(showCost ? [supply.amount.toFixed(2), (supply.paymentPaid ?? supply.cash).toFixed(2), balanceOf(supply).toFixed(2)] : []),
    ]),
  ]
}

export function exportSupplies(supplies: readonly Supply[], showCost: boolean): void {
  const now = new Date()
  downloadCsv(datedCsvName('stock-purchases', now), suppliesRows(supplies, now, showCost))
}

export function exportSupplySummary(groups: readonly GroupSummary[], showCost: boolean): void {
  const header = ['Group', 'Purchases', ...(showCost ? ['Total Amount', 'Paid', 'Balance'] : [])]
  const rows = groups.map((group) => [group.key, group.count, ...(showCost ? [group.total.toFixed(2), group.paid.toFixed(2), group.balance.toFixed(2)] : [])])
  downloadCsv(datedCsvName('stock-purchases-summary', new Date()), [header, ...rows])
}
