import { Link } from 'react-router-dom'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { amountSummary, isUnassigned, matchesFilters, useServerPendingSales, type AmountSummary, type PendingFilters } from './serverPendingSales.ts'

const PendingPath = '/sales/sales/pending'

// The pending-sales screen's server tab, with the filters it reads from its address.
const reviewLink = (filters: Partial<PendingFilters> | 'unmatched' = {}): string => {
  const params = new URLSearchParams({ tab: 'server' })
  if (filters === 'unmatched') params.set('unmatched', '1')
  else {
    if (filters.date) params.set('date', filters.date)
    if (filters.staffId !== undefined && filters.staffId !== null) params.set('staffId', String(filters.staffId))
    if (filters.outletId !== undefined && filters.outletId !== null) params.set('outletId', String(filters.outletId))
  }
  return `${PendingPath}?${params.toString()}`
}

const plural = (count: number, word: string): string => `${String(count)} ${word}${count === 1 ? '' : 's'}`

function AmountText({ summary, money }: { summary: AmountSummary; money: (amount: number) => string }) {
  if (summary.count > 0 && summary.unknown === summary.count) return <>Unavailable</>
  if (summary.unknown > 0) return <>{`${money(summary.amount)} · ${plural(summary.unknown, 'amount')} unavailable · known amounts only`}</>
  return <>{money(summary.amount)}</>
}

// The sales the service holds from offline uploads: not in the cash totals until posted.
export function PendingSalesPanel({ filters, money, compact = false }: { filters: PendingFilters; money: (amount: number) => string; compact?: boolean }) {
  const { entries, failed, loading, reload } = useServerPendingSales()
  const all = entries ?? []
  const selected = all.filter((entry) => matchesFilters(entry, filters))
  const unassigned = all.filter(isUnassigned)
  const cashiers = new Map<string, typeof selected>()
  for (const entry of selected) {
    if (entry.capturedById === null || entry.storeId === null) continue
    const key = `${String(entry.capturedById)}:${String(entry.storeId)}`
    cashiers.set(key, [...(cashiers.get(key) ?? []), entry])
  }
  const allSummary = amountSummary(all)
  const selectedSummary = amountSummary(selected)

  return (
    <Card
      title="Pending offline sales"
      className="pending-sales-panel"
      actions={
        <Button size="sm" onClick={() => void reload()} disabled={loading}>
          Refresh
        </Button>
      }
    >
      <p className="pending-sales-panel__sub">Uploaded · awaiting posting</p>
      {loading && entries === null && <p>Checking server-held sales before balancing accounts…</p>}
      {failed && (
        <Alert tone="warning" action={<Link to={reviewLink()}>Review server queue</Link>}>
          Server-held pending sales could not be checked. Cash balances may be incomplete.
        </Alert>
      )}
      {entries !== null && (
        <>
          <div className="pending-sales-panel__figures">
            <div>
              <strong>All pending</strong>
              <small>All dates · all outlets · all cashiers</small>
              <span>{plural(allSummary.count, 'transaction')}</span>
              <span>
                <AmountText summary={allSummary} money={money} />
              </span>
              <Link to={reviewLink()}>Review all pending sales</Link>
            </div>
            <div>
              <strong>Captured on selected date</strong>
              <small>{filters.date} · current filters</small>
              <span>{plural(selectedSummary.count, 'transaction')}</span>
              <span>
                <AmountText summary={selectedSummary} money={money} />
              </span>
              <Link to={reviewLink(filters)}>Review these sales</Link>
            </div>
          </div>
          <p>Excluded from cash totals until posted. Posting date applies.</p>
          {cashiers.size > 0 && (
            <>
              <h4>Selected-date cashiers ({cashiers.size})</h4>
              <ul>
                {[...cashiers.values()].map((group) => {
                  const [first] = group
                  const summary = amountSummary(group)
                  const amount = summary.unknown === summary.count ? 'amount unavailable' : `${money(summary.amount)}, known amounts only`
                  return (
                    <li key={`${String(first.capturedById)}:${String(first.storeId)}`}>
                      {first.capturedBy ?? `Cashier ${String(first.capturedById)}`} · {`Outlet ${String(first.storeId)}`}: {plural(group.length, 'pending sale')} ({amount}).{' '}
                      <Link to={reviewLink({ date: filters.date, staffId: first.capturedById, outletId: first.storeId })}>Review cashier’s sales</Link>
                    </li>
                  )
                })}
              </ul>
            </>
          )}
          {unassigned.length > 0 && (
            <Alert tone="warning" action={<Link to={reviewLink('unmatched')}>Review unassigned sales</Link>}>
              {plural(unassigned.length, 'server-held sale')} have missing cashier, capture-date or outlet details and cannot be reliably assigned to this summary.
            </Alert>
          )}
          {!compact && all.length > 0 && (
            <>
              <h4>All pending sales breakdown ({all.length})</h4>
              <Table label="All pending sales">
                <TableHead titles={['Receipt', 'Outlet', 'Cashier', 'Captured', 'Amount', 'Posting status', 'Last error']} />
                <tbody>
                  {all.map((entry) => (
                    <tr key={entry.id}>
                      <td>{entry.receiptNumber ?? entry.salesId ?? `Sale ${entry.id}`}</td>
                      <td>{entry.storeId === null ? '' : `Outlet ${String(entry.storeId)}`}</td>
                      <td>{entry.capturedBy ?? (entry.capturedById === null ? '' : `Cashier ${String(entry.capturedById)}`)}</td>
                      <td>{entry.capturedAt?.replace('T', ' ') ?? 'Unknown'}</td>
                      <td>
                        <AmountText summary={amountSummary([entry])} money={money} />
                      </td>
                      <td>{entry.attemptCount > 0 ? `Pending after ${plural(entry.attemptCount, 'posting attempt')}` : 'Awaiting posting'}</td>
                      <td>{entry.lastError ?? 'None recorded'}</td>
                    </tr>
                  ))}
                </tbody>
              </Table>
            </>
          )}
        </>
      )}
    </Card>
  )
}
