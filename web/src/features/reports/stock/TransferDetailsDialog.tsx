import { useQuery } from '@tanstack/react-query'
import { Modal } from '../../../kit/Modal.tsx'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { dateText, numberText } from '../pages/reportFormat.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { stockText } from './stockMovements.ts'
import { transferStatusText, transferTotals } from './transferItems.ts'
import '../pages/reports.css'
import { ReportQueries } from '../reportQueries.ts'

interface TransferDetailsDialogProps {
  transferId: string
  title: (details: ReportRow | undefined) => string
  // What the caller already knows of the transfer; the service's details win.
  known?: ReportRow
  // The lines to show of those the transfer holds.
  pick?: (items: readonly ReportRow[]) => readonly ReportRow[]
  onClose: () => void
}

// One stock transfer: its stores, status and creator, and its lines.
export function TransferDetailsDialog({ transferId, title, known = {}, pick = (items) => items, onClose }: TransferDetailsDialogProps) {
  const { formatCurrency } = useSettings()
  const details = useQuery(ReportQueries.transferDetails(transferId))
  const about: ReportRow = { ...known, ...details.data }
  const items = pick(details.data?.items ?? [])
  const status = about.transferStatus ?? about.statusId ?? about.status
  const totals = transferTotals(items)
  const date = about.transferDate ?? about.date ?? about.enteredOn
  const remarks = stockText(about.remarks, about.notes)
  return (
    <Modal open title={title(details.data)} onClose={onClose}>
      {details.isPending && <p>Loading transfer details…</p>}
      {details.isError && <p role="alert">Failed to load transfer details.</p>}
      {details.data && (
        <>
          <p>{`${stockText(about.movementNo, transferId)} · ${dateText(date, true)}`}</p>
          <p>{`${stockText(about.fromStore, about.from) || '—'} → ${stockText(about.toStore, about.to) || '—'} · ${transferStatusText(status)} · ${stockText(about.createdBy) || '—'}`}</p>
          <dl className="reports-facts">
            <div><dt>Total Items</dt><dd>{numberText(totals.items)}</dd></div>
            <div><dt>Total Qty</dt><dd>{numberText(totals.quantity)}</dd></div>
            <div><dt>Net Value</dt><dd>{formatCurrency(totals.net)}</dd></div>
          </dl>
          {remarks && <p>{remarks}</p>}
          <table className="dp-table">
            <thead><tr><th>Product</th><th>Unit</th><th className="num">Qty Out</th><th className="num">Sell Price</th><th className="num">Net</th></tr></thead>
            <tbody>
              {items.map((item, index) => (
                <tr key={index}>
                  <td>{stockText(item.productName, item.description)}</td><td>{stockText(item.unit)}</td>
                  <td className="num">{numberText(Number(item.quantityOut ?? 0))}</td>
                  <td className="num">{formatCurrency(Number(item.sellPrice ?? 0))}</td>
                  <td className="num">{formatCurrency(Number(item.net ?? 0))}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </>
      )}
    </Modal>
  )
}
