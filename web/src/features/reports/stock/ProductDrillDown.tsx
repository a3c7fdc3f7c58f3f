import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { DataPage } from '../../../kit/dataPage/index.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { JournalBreakdown } from '../pages/JournalBreakdown.tsx'
import { cellText, numberText, type ReportColumn } from '../pages/reportFormat.ts'
import { ReportQueries } from '../reportQueries.ts'
import type { QueryParams } from '../services/queryString.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { movementTotals, stockNumber as num, stockText, type ProductRow } from './stockMovements.ts'
import { TransferDetailsDialog } from './TransferDetailsDialog.tsx'
import { transferItems } from './transferItems.ts'

// Opening and closing values are for those who may see stock values.
const StockValueRole = 187

const TransactionColumns: ReportColumn[] = [
  { key: 'date', header: 'Date', kind: 'dateTime' },
  { key: 'reference', header: 'Reference' },
  { key: 'type', header: 'Type' },
  { key: 'store', header: 'Store' },
  { key: 'quantityIn', header: 'In', kind: 'number' },
  { key: 'quantityOut', header: 'Out', kind: 'number' },
  { key: 'balance', header: 'Balance', kind: 'number' },
]

const netWord = (units: number) => (units < 0 ? 'deficit' : units === 0 ? 'no change' : 'surplus')

// What a movement opens: the transfer it belongs to, else the receipt of its journal.
type Opened = { transferId: string } | { journalId: number } | null
const openedBy = (row: ReportRow): Opened => {
  const transferId = stockText(row.transferId)
  if (transferId !== '' && transferId !== '0') return { transferId }
  const journalId = num(row.journalId)
  return journalId > 0 ? { journalId } : null
}

// One product's movements over the period, with its opening, flows and closing.
// The report's own choices narrow the movements too (dates, store, category, manufacturer, department, search).
export function ProductDrillDown({ product, params }: { product: ProductRow; params: QueryParams }) {
  const [opened, setOpened] = useState<Opened>(null)
  const { formatCurrency } = useSettings()
  const { hasRole } = useAuth()
  const productId = num(product.productId ?? product.id)
  const transactions = useQuery(ReportQueries.productTransactions(productId, params))
  const totals = movementTotals(product)
  const net = totals.inflowUnits - totals.outflowUnits
  const values = hasRole(StockValueRole)
  const money = (amount: number) => formatCurrency(amount)
  const title = `${stockText(product.code)} — ${stockText(product.description, product.productName)}`
  const stats = [
    { key: 'opening', label: 'Opening', value: numberText(num(product.openingBalance)), sub: values ? money(num(product.openingValue)) : undefined },
    { key: 'inflows', label: 'Inflows', value: numberText(totals.inflowUnits) },
    { key: 'outflows', label: 'Outflows', value: numberText(totals.outflowUnits) },
    { key: 'net', label: 'Net', value: `${net > 0 ? '+' : ''}${numberText(net)}`, sub: `${numberText(Math.abs(net))} ${netWord(net)}` },
    { key: 'closing', label: 'Closing', value: numberText(num(product.closingBalance)), sub: values ? money(num(product.closingValue)) : undefined },
  ]
  return (
    <section className="report-panel" aria-label={title}>
      <h2>{title}</h2>
      <DataPage.Stats stats={stats} />
      <DataPage.Table<ReportRow>
        columns={TransactionColumns.map((column) => ({ key: column.key, header: column.header, className: column.kind === 'number' ? 'num' : undefined, render: (row) => cellText(row, column, money) }))}
        rows={transactions.data ?? []}
        isLoading={transactions.isPending}
        isError={transactions.isError}
        error={new Error('Failed to load inventory transactions.')}
        onRetry={() => void transactions.refetch()}
        emptyTitle="No transaction history found for this product in the selected period."
        onRowClick={(row) => { setOpened(openedBy(row)) }}
      />
      {opened && 'transferId' in opened && (
        <TransferDetailsDialog transferId={opened.transferId} title={() => 'Transfer Details'} pick={transferItems} onClose={() => { setOpened(null) }} />
      )}
      {opened && 'journalId' in opened && <JournalBreakdown journalId={opened.journalId} asReceipt onClose={() => { setOpened(null) }} />}
    </section>
  )
}
