import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { ChevronDown } from 'lucide-react'
import { useNavigate } from 'react-router-dom'
import { Button } from '../../kit/Button.tsx'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { DataPage } from '../../kit/dataPage/index.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { chosenDimensions, GroupByChoice, GroupedSummaryTable, summarise } from '../../shared/groupedSummary/index.ts'
import { PurchaseDraftRows } from './drafts/PurchaseDraftRows.tsx'
import { filterNames, listRows, purchasesOf, showsDrafts } from './listRows.ts'
import { usePurchaseOrders } from './orders/orderQueries.ts'
import { useReceiveOrder } from './orders/useReceiveOrder.ts'
import { PaySupplierDialog } from './payments/PaySupplierDialog.tsx'
import { RecordPaymentDialog } from './payments/RecordPaymentDialog.tsx'
import { PostingPaths } from './postingPaths.ts'
import { exportSupplies, exportSupplySummary } from './suppliesCsv.ts'
import { SuppliesFilters } from './SuppliesFilters.tsx'
import { SuppliesTable } from './SuppliesTable.tsx'
import { listStats, noFilters, SupplyDimensions, supplyFigures, type ListFilters } from './supplyList.ts'
import { SupplyQueries } from './supplyQueries.ts'
import type { Supply } from './supplyService.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'

type Dialog = { kind: 'none' } | { kind: 'pay-supplier' } | { kind: 'pay'; supply: Supply }

// The home of the stock posting page: the drafts on top, then the purchases.
// `visit` names each showing of the list; the drafts are read again at each one.
export function StockPurchasesScreen({ visit, canPay, canCorrect, showCost }: { visit: string; canPay: boolean; canCorrect: boolean; showCost: boolean }) {
  const { formatCurrency: money } = useSettings()
  const navigate = useNavigate()
  const supplies = useQuery(SupplyQueries.supplies())
  // The orders card below the list reports a failed load of the orders.
  const orders = usePurchaseOrders()
  const receive = useReceiveOrder()
  const [converting, setConverting] = useState<number | null>(null)
  const [dialog, setDialog] = useState<Dialog>({ kind: 'none' })
  const [filters, setFilters] = useState<ListFilters>(() => noFilters(new Date()))
  const [groupBy, setGroupBy] = useState<string[]>([])
  const [openGroup, setOpenGroup] = useState<string | null>(null)
  const now = new Date()
  const rows = supplies.isSuccess ? listRows(supplies.data, orders.data ?? [], filters, now, groupBy, openGroup) : []
  const purchases = purchasesOf(rows)
  const dimensions = chosenDimensions(SupplyDimensions, groupBy)
  // Money is summed over purchases only: an order owes nothing yet.
  const summary = dimensions.length > 0 && openGroup === null ? summarise(purchases, dimensions, supplyFigures) : null
  const stats = listStats(purchases, now)
  const convert = (orderId: number) => {
    setConverting(orderId)
    void receive(orderId).finally(() => { setConverting(null) })
  }
  const go = (path: string) => () => { navigate(path) }
  const close = () => { setDialog({ kind: 'none' }) }
  const done = (message: string) => {
    close()
    showToast(message, 'success')
  }
  return (
    <div className="stock-purchases">
      <PageHeader
        title="Stock Purchases"
        subtitle="Stock received from suppliers, and stock sent back."
        tools={
          <>
            <Button disabled={purchases.length === 0} onClick={() => { if (summary) exportSupplySummary(summary, showCost); else exportSupplies(purchases, showCost) }}>
              Export to CSV
            </Button>
            <Menu trigger={<Button variant="primary" icon={<ChevronDown aria-hidden="true" size={16} />}>New</Button>}>
              <MenuItem onSelect={go(PostingPaths.newPurchase)}>New purchase — Record stock received now</MenuItem>
              <MenuItem onSelect={go(PostingPaths.newOrder)}>New purchase order</MenuItem>
              {canPay && <MenuItem onSelect={() => { setDialog({ kind: 'pay-supplier' }) }}>Pay supplier</MenuItem>}
              <MenuItem onSelect={go(PostingPaths.refunds)}>Supply refund — Return purchased stock to a supplier</MenuItem>
            </Menu>
          </>
        }
      />
      {showsDrafts(filters) && <PurchaseDraftRows key={visit} wizardPath={PostingPaths.newPurchase} />}
      <SuppliesFilters
        filters={filters}
        onChange={setFilters}
        {...filterNames(supplies.data ?? [], orders.data ?? [])}
      />
      <GroupByChoice
        dimensions={SupplyDimensions}
        chosen={groupBy}
        onChange={(chosen) => {
          setGroupBy(chosen)
          setOpenGroup(null)
        }}
      />
      <DataPage.FilterChips chips={openGroup === null ? [] : [{ field: 'group', label: 'Group', value: openGroup }]} onRemove={() => { setOpenGroup(null) }} />
      <DataPage.Stats
        stats={[
          { key: 'suppliers', label: 'Suppliers', value: stats.suppliers, sub: `${String(stats.suppliers)} Active` },
          ...(showCost
            ? [
                { key: 'total', label: 'Total Amount', value: money(stats.total) },
                { key: 'paid', label: 'Amount Paid', value: money(stats.paid), sub: `${String(stats.paidPercent)}%` },
                { key: 'unpaid', label: 'Unpaid Amount', value: money(stats.unpaid), sub: `${String(stats.duePercent)}% Due` },
              ]
            : []),
        ]}
      />
      {supplies.isError ? (
        <StateMessage kind="failed" title={describeError(supplies.error, 'Failed to load supply records.')} action={<Button onClick={() => void supplies.refetch()}>Try again</Button>} />
      ) : !supplies.isSuccess ? (
        <StateMessage kind="empty" title="Loading..." />
      ) : summary ? (
        <GroupedSummaryTable groups={summary} countTitle="Purchases" money={money} showAmounts={showCost} onOpen={setOpenGroup} />
      ) : rows.length === 0 ? (
        <StateMessage kind="empty" title="No stock purchases in this period" />
      ) : (
        <SuppliesTable
          rows={rows}
          now={now}
          canPay={canPay}
          canCorrect={canCorrect}
          converting={converting}
          onDetail={(supply) => { navigate(PostingPaths.detail(supply.id)) }}
          onEdit={(supply) => { navigate(PostingPaths.correction(supply.id)) }}
          onPay={(supply) => { setDialog({ kind: 'pay', supply }) }}
          onViewOrder={(order) => { navigate(PostingPaths.order(order.orderId)) }}
          onConvert={(order) => { convert(order.orderId) }}
        />
      )}
      {dialog.kind === 'pay-supplier' && <PaySupplierDialog onClose={close} onDone={done} />}
      {dialog.kind === 'pay' && <RecordPaymentDialog supply={dialog.supply} onClose={close} onDone={done} />}
    </div>
  )
}
