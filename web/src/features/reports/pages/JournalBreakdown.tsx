import { useQuery } from '@tanstack/react-query'
import { DataPage } from '../../../kit/dataPage/index.ts'
import { Modal } from '../../../kit/Modal.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { downloadCsv, isoDate } from '../../../platform/export/csv.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { dateText } from './reportFormat.ts'
import { ReportQueries } from '../reportQueries.ts'

const listOf = (value: unknown): ReportRow[] => (Array.isArray(value) ? (value as ReportRow[]) : [])
const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')
// The given parts that are not empty, joined.
const joined = (...parts: unknown[]): string => parts.map(text).filter((part) => part !== '').join(' / ')

// One journal's items, payments and ledgers; as a receipt, its sold and stock items only.
export function JournalBreakdown({ journalId, asReceipt = false, onClose }: { journalId: number; asReceipt?: boolean; onClose: () => void }) {
  const { formatCurrency } = useSettings()
  const breakdown = useQuery(ReportQueries.transactionBreakdown(journalId))
  const data = breakdown.data
  const sections: [string, string, ReportRow[]][] = data
    ? [
        ['Sales Items', 'Sales', listOf(data.salesItems)],
        ['Stock Items', 'Stock', listOf(data.stockItems)],
        ...(asReceipt ? [] : [['Expense Items', 'Expense', listOf(data.expenseItems)] as [string, string, ReportRow[]]]),
      ]
    : []
  const payments = asReceipt ? [] : listOf(data?.payments)
  const ledgers = asReceipt ? [] : listOf(data?.ledgers)
  const itemCount = sections.reduce((count, [, , rows]) => count + rows.length, 0)
  const empty = data !== undefined && itemCount === 0 && payments.length === 0 && ledgers.length === 0
  const exportCsv = () => {
    const rows = sections.flatMap(([, section, items]) =>
      items.map((item) => [section, text(item.description), text(item.code), text(item.category), text(item.department), text(item.quantity), text(item.gross), text(item.discount), text(item.net)]),
    )
    downloadCsv(`transaction-breakdown-${String(journalId)}-${isoDate()}.csv`, [['Section', 'Description', 'Code', 'Category', 'Department', 'Qty', 'Gross', 'Discount', 'Net'], ...rows])
  }
  return (
    <Modal open title={asReceipt ? 'Receipt Details' : (data ? text(data.receiptNo) : '') || `Journal ${String(journalId)}`} onClose={onClose}>
      {breakdown.isPending && <p>Loading...</p>}
      {breakdown.isError && <p role="alert">{describeError(breakdown.error)}</p>}
      {empty && <p>No breakdown details were found for this transaction.</p>}
      {data && !empty && (
        <>
          <p>{`${asReceipt ? `${text(data.receiptNo) || `Journal ${String(journalId)}`} · ` : ''}${text(data.type)} · ${formatCurrency(Number(data.amount ?? 0))} · ${text(data.transactor) || 'Cash Customer'}`}</p>
          <p className="muted">{[text(data.description), dateText(data.date, true), text(data.staff), joined(data.outlet, data.device)].filter((part) => part !== '' && part !== '—').join(' · ')}</p>
          {!asReceipt && (
            <DataPage.Stats
              stats={[
                { key: 'amount', label: 'Amount', value: formatCurrency(Number(data.amount ?? 0)) },
                { key: 'items', label: 'Items', value: itemCount },
                { key: 'payments', label: 'Payments', value: payments.length },
                { key: 'ledgers', label: 'Ledgers', value: ledgers.length },
              ]}
            />
          )}
          {sections
            .filter(([, , rows]) => rows.length > 0)
            .map(([title, , rows]) => (
              <section key={title}>
                <h3>{title}</h3>
                <ul>{rows.map((row, index) => <li key={index}>{`${text(row.description)} (${joined(row.code, row.category, row.department)}) × ${text(row.quantity)} — ${formatCurrency(Number(row.net ?? 0))}`}</li>)}</ul>
              </section>
            ))}
          {payments.length > 0 && (
            <section>
              <h3>Payments</h3>
              <ul>
                {payments.map((payment, index) => (
                  <li key={index}>{[text(payment.type), joined(payment.reference, payment.gatewayRef, payment.device), dateText(payment.date, true), formatCurrency(Number(payment.amount ?? 0))].filter((part) => part !== '' && part !== '—').join(' — ')}</li>
                ))}
              </ul>
            </section>
          )}
          {ledgers.length > 0 && (
            <section>
              <h3>Ledgers</h3>
              <ul>
                {ledgers.map((ledger, index) => (
                  <li key={index}>{`${[text(ledger.account), joined(ledger.head, ledger.payment, ledger.reference)].filter((part) => part !== '').join(' — ')}: debit ${formatCurrency(Number(ledger.debit ?? 0))}, credit ${formatCurrency(Number(ledger.credit ?? 0))}`}</li>
                ))}
              </ul>
            </section>
          )}
          {!asReceipt && <button type="button" className="kit-button" onClick={exportCsv}>Export CSV</button>}
        </>
      )}
    </Modal>
  )
}
