import { useQuery } from '@tanstack/react-query'
import { useEffect, useState } from 'react'
import { useSearchParams } from 'react-router-dom'
import type { Stat } from '../../../kit/dataPage/index.ts'
import { Alert } from '../../../kit/Alert.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { compactValue } from '../services/compactValue.ts'
import { CompletePageSize } from '../services/loadAllPages.ts'
import type { QueryParams } from '../services/queryString.ts'
import { ReportsClient } from '../services/reportClients.ts'
import type { ReportPage, ReportRow } from '../services/reportPage.ts'
import { monthToDateDates, todayInputs, type Period } from '../services/reportPeriod.ts'
import { CompleteReportPage } from './CompleteReportPage.tsx'
import { ExportButton } from './ExportButton.tsx'
import type { ReportFilterValues } from './ReportFilters.tsx'
import { ActivityKinds, CatalogueAreas, chosenKind, FinanceGroups, StaffKinds, type ReportKind } from './reportKinds.ts'
import { numberText, total } from './reportFormat.ts'
import { StatementPanel } from './StatementPanel.tsx'
import { optionId, optionName } from './tradingFilters.ts'
import { ReportQueries } from '../reportQueries.ts'

const lower = (text: string) => text.toLowerCase()

// What a kind's load and its export ask for: the period only where the kind has one.
const periodAsked = (kind: ReportKind, filters: ReportFilterValues): QueryParams => ({ ...(kind.hasPeriod ? { from: filters.from, to: filters.to } : {}), search: filters.search })

// The kind from the address when valid; the parameter is then taken out of the address.
function useKind(kinds: readonly ReportKind[]) {
  const [search, setSearch] = useSearchParams()
  const [kind, setKind] = useState(() => chosenKind(kinds, search.get('kind')))
  useEffect(() => {
    if (!search.has('kind')) return
    const next = new URLSearchParams(search)
    next.delete('kind')
    setSearch(next, { replace: true })
  }, [search, setSearch])
  return [kind, setKind] as const
}

function KindChooser({ kinds, kind, onChange }: { kinds: readonly ReportKind[]; kind: ReportKind; onChange: (kind: ReportKind) => void }) {
  return (
    <label className="report-kinds">
      Report{' '}
      <select value={kind.kind} onChange={(event) => { onChange(chosenKind(kinds, event.target.value)) }}>
        {kinds.map((option) => <option key={option.kind} value={option.kind}>{option.title}</option>)}
      </select>
    </label>
  )
}

const recordCount = (rows: readonly ReportRow[], first: ReportPage | null): number =>
  typeof first?.summary?.recordCount === 'number' ? first.summary.recordCount : (first?.totalCount ?? rows.length)

const OutletChoicesFailedText = 'Outlet choices could not be loaded. Refresh to retry.'

// The statements' outlets and side-by-side comparison, or the ledger's one transactor.
function FinanceChoices({ group, kind, outlets, onOutlets, compare, onCompare, transactor, onTransactor }: {
  group: string
  kind: string
  outlets: readonly string[]
  onOutlets: (ids: string[]) => void
  compare: boolean
  onCompare: (compare: boolean) => void
  transactor: { id: string; name: string } | null
  onTransactor: (transactor: { id: string; name: string } | null) => void
}) {
  const outletList = useQuery(ReportQueries.filterOptions('outlets', group === 'statements'))
  const transactors = useQuery(ReportQueries.filterOptions('transactors', kind === 'transaction-ledger'))
  if (group === 'statements') {
    return (
      <div className="report-kinds">
        <label>
          Outlets{' '}
          <select multiple aria-label="Outlets" value={[...outlets]} onChange={(event) => { onOutlets([...event.target.selectedOptions].map((option) => option.value)) }}>
            {(outletList.data ?? []).map((option) => <option key={optionId(option)} value={optionId(option)}>{optionName(option)}</option>)}
          </select>
        </label>
        <span className="report-period">{outlets.length === 0 ? 'All authorized outlets' : `${String(outlets.length)} outlet(s)`}</span>
        <Checkbox label="Compare outlets side by side" checked={compare} onChange={(event) => { onCompare(event.target.checked) }} />
        {outletList.isError && <span role="alert" className="report-error">{OutletChoicesFailedText}</span>}
      </div>
    )
  }
  if (kind !== 'transaction-ledger') return null
  return (
    <label className="report-kinds">
      Transactor{' '}
      <select
        value={transactor?.id ?? ''}
        onChange={(event) => {
          const found = (transactors.data ?? []).find((option) => optionId(option) === event.target.value)
          onTransactor(found ? { id: optionId(found), name: optionName(found) } : null)
        }}
      >
        <option value="">All transactors</option>
        {transactor && !(transactors.data ?? []).some((option) => optionId(option) === transactor.id) && <option value={transactor.id}>{transactor.name}</option>}
        {(transactors.data ?? []).map((option) => <option key={optionId(option)} value={optionId(option)}>{optionName(option)}</option>)}
      </select>
    </label>
  )
}

// The server's side-by-side figures per outlet.
function OutletComparison({ comparisons, money }: { comparisons: unknown; money: (amount: number) => string }) {
  if (!Array.isArray(comparisons) || comparisons.length === 0) return null
  const rows = comparisons.filter((entry): entry is ReportRow => typeof entry === 'object' && entry !== null)
  const figures = ['debit', 'credit', 'balance', 'sales', 'cost', 'amount'].filter((key) => rows.some((row) => typeof row[key] === 'number'))
  return (
    <table className="dp-table report-panel" aria-label="Outlet comparison">
      <thead>
        <tr><th>Outlet</th>{figures.map((key) => <th key={key} className="num">{key[0].toUpperCase() + key.slice(1)}</th>)}</tr>
      </thead>
      <tbody>
        {rows.map((row, index) => (
          <tr key={index}>
            <td>{optionName({ name: row.outletName ?? row.outlet, id: row.outletId })}</td>
            {figures.map((key) => <td key={key} className="num">{typeof row[key] === 'number' ? money(row[key]) : '—'}</td>)}
          </tr>
        ))}
      </tbody>
    </table>
  )
}

type Chosen = { id: string; name: string } | null

// The loyalty and coupon reports' customer: all, or one of the accounts that are customers.
function CustomerChoice({ customer, onCustomer }: { customer: Chosen; onCustomer: (customer: Chosen) => void }) {
  const accounts = useQuery(ReportQueries.reportCustomers())
  const customers = (accounts.data ?? []).filter((account) => account.isCustomer).map((account) => ({ id: String(account.transactorId), name: account.fullName || String(account.transactorId) }))
  return (
    <label className="report-kinds">
      Customer{' '}
      <select
        value={customer?.id ?? ''}
        onChange={(event) => { onCustomer(customers.find((option) => option.id === event.target.value) ?? null) }}
      >
        <option value="">All customers</option>
        {customer && !customers.some((option) => option.id === customer.id) && <option value={customer.id}>{customer.name}</option>}
        {customers.map((option) => <option key={option.id} value={option.id}>{option.name}</option>)}
      </select>
    </label>
  )
}

export function FinanceReport({ group }: { group: keyof typeof FinanceGroups }) {
  const { kinds } = FinanceGroups[group]
  const [kind, setKind] = useKind(kinds)
  const [search] = useSearchParams()
  const [transactor, setTransactor] = useState<{ id: string; name: string } | null>(() => {
    const id = search.get('transactorId')
    return id ? { id, name: search.get('customerName') ?? id } : null
  })
  const [outlets, setOutlets] = useState<string[]>([])
  const [compare, setCompare] = useState(false)
  const { formatCurrency } = useSettings()
  const initial = { ...monthToDateDates(), search: '' }
  const money = (value: number) => compactValue(value, (amount) => formatCurrency(amount))
  const ledger = kind.kind === 'transaction-ledger'
  const statements = group === 'statements'
  const chosen = ledger ? transactor : null
  const asked = (filters: ReportFilterValues): QueryParams => ({
    ...(kind.hasPeriod && kind.kind !== 'balance-sheet' ? { from: filters.from } : {}),
    ...(kind.hasPeriod ? { to: filters.to } : {}),
    search: filters.search,
    ...(chosen ? { transactorId: chosen.id } : {}),
    ...(statements ? { outletIds: outlets, ...(compare ? { compareOutlets: true } : {}) } : {}),
  })
  return (
    <CompleteReportPage
      title={kind.title}
      mode={kind.hasPeriod ? (kind.kind === 'balance-sheet' ? 'asAt' : 'date') : 'none'}
      initial={initial}
      reloadKey={`${kind.kind}:${chosen?.id ?? ''}:${statements ? `${outlets.join(',')}:${String(compare)}` : ''}`}
      columns={ledger && !chosen ? kind.columns.filter((column) => column.key !== 'balance') : kind.columns}
      fetchPage={(filters, cursor, signal) => ReportsClient.financePage(kind.kind, { ...asked(filters), pageSize: CompletePageSize, cursor }, signal)}
      stats={(rows, first) => [
        { key: 'records', label: 'RECORDS', value: numberText(recordCount(rows, first)) },
        ...(['debit', 'credit'] as const).map((key) => {
          const shown = money(total(rows, key))
          return { key, label: key.toUpperCase(), value: shown.text, fullValue: shown.fullText }
        }),
      ]}
      emptyTitle={`No ${lower(kind.title)} records`}
      emptyDescription="Try changing the filters or date range."
      failureText={`Failed to load ${lower(kind.title)}.`}
      pinned={chosen ? [{ field: 'transactor', label: 'Transactor', value: chosen.name, pinned: true }] : []}
      onRemovePinned={() => { setTransactor(null) }}
      above={
        <>
          <KindChooser kinds={kinds} kind={kind} onChange={setKind} />
          <FinanceChoices group={group} kind={kind.kind} outlets={outlets} onOutlets={setOutlets} compare={compare} onCompare={setCompare} transactor={transactor} onTransactor={setTransactor} />
        </>
      }
      below={(rows, first) => (
        <>
          <StatementPanel kind={kind.kind} rows={rows} summary={first?.summary} />
          {statements && compare && <OutletComparison comparisons={first?.extra.comparisons} money={(amount) => formatCurrency(amount)} />}
        </>
      )}
      actions={(filters) => (
        <ExportButton request={() => ({ report: `finance-${kind.kind}`, ...asked(filters) })} />
      )}
    />
  )
}

export function StaffReport() {
  const [kind, setKind] = useState(StaffKinds[0])
  const drive = kind.kind.startsWith('drive-job')
  return (
    <CompleteReportPage
      title={kind.title}
      mode={kind.hasPeriod ? 'date' : 'none'}
      initial={{ ...monthToDateDates(), search: '' }}
      reloadKey={kind.kind}
      columns={kind.columns}
      fetchPage={(filters, cursor, signal) => ReportsClient.staffPage(kind.kind, { ...periodAsked(kind, filters), pageSize: CompletePageSize, cursor }, signal)}
      stats={(rows, first) => [
        { key: 'records', label: 'RECORDS', value: numberText(recordCount(rows, first)) },
        drive
          ? { key: 'jobs', label: 'TOTAL JOBS', value: numberText(total(rows, 'count')) }
          : kind.kind === 'leave-allowance'
            ? { key: 'allowance', label: 'ALLOWANCE', value: numberText(total(rows, 'credit')) }
            : { key: 'activity', label: 'ACTIVITY COUNT', value: numberText(rows.length) },
      ]}
      emptyTitle={`No ${lower(kind.title)} records`}
      emptyDescription="Try changing the filters or date range."
      failureText={`Failed to load ${lower(kind.title)}.`}
      above={<KindChooser kinds={StaffKinds} kind={kind} onChange={setKind} />}
      actions={(filters) => <ExportButton request={() => ({ report: `staff-${kind.kind}`, ...periodAsked(kind, filters) })} />}
    />
  )
}

export function CatalogueReport({ area }: { area: keyof typeof CatalogueAreas }) {
  const { kinds, label } = CatalogueAreas[area]
  const [kind, setKind] = useKind(kinds)
  const [search] = useSearchParams()
  const customerKind = kind.kind === 'loyalty-ledger' || kind.kind === 'coupons'
  const [customer, setCustomer] = useState<{ id: string; name: string } | null>(() => {
    const id = search.get('customerId')
    return id ? { id, name: search.get('customerName') ?? id } : null
  })
  const asked = (filters: ReportFilterValues): QueryParams => ({ ...periodAsked(kind, filters), customerId: customerKind ? customer?.id : undefined })
  const { formatCurrency } = useSettings()
  const moneyStat = (key: string, labelText: string, rows: readonly ReportRow[]): Stat => {
    const shown = compactValue(total(rows, key), (amount) => formatCurrency(amount))
    return { key, label: labelText, value: shown.text, fullValue: shown.fullText }
  }
  return (
    <CompleteReportPage
      title={`${label} Reports — ${kind.title}`}
      mode={kind.hasPeriod ? 'date' : 'none'}
      initial={{ ...monthToDateDates(), search: '' }}
      reloadKey={`${kind.kind}:${customerKind ? (customer?.id ?? '') : ''}`}
      columns={kind.columns}
      fetchPage={(filters, cursor, signal) => ReportsClient.cataloguePage(area, kind.kind, { ...asked(filters), pageSize: CompletePageSize, cursor }, signal)}
      stats={(rows, first) => [
        { key: 'records', label: 'RECORDS', value: numberText(recordCount(rows, first)) },
        { key: 'quantity', label: 'QUANTITY', value: numberText(total(rows, 'quantity')) },
        moneyStat('amount', 'AMOUNT', rows),
        moneyStat('value', 'VALUE / BALANCE', rows),
      ]}
      emptyTitle={`No ${lower(kind.title)} records`}
      emptyDescription="Try changing the filters or date range."
      failureText={`Failed to load ${lower(kind.title)}.`}
      pinned={customerKind && customer ? [{ field: 'customer', label: 'Customer', value: customer.name, pinned: true }] : []}
      onRemovePinned={() => { setCustomer(null) }}
      above={
        <>
          <KindChooser kinds={kinds} kind={kind} onChange={setKind} />
          {customerKind && <CustomerChoice customer={customer} onCustomer={setCustomer} />}
        </>
      }
      actions={(filters) => (
        <ExportButton
          request={() => ({ report: `${area}-${kind.kind}`, ...asked(filters) })}
          titleOf={(job) => `${job.status}: ${String(job.rowsWritten ?? 0)} rows`}
        />
      )}
    />
  )
}

export function ActivityReport({ route }: { route: string }) {
  const report = ActivityKinds.find((kind) => kind.route === route) ?? ActivityKinds[0]
  const { formatCurrency } = useSettings()
  const [period, setPeriod] = useState<Period | null>(null)
  const summary = useQuery(ReportQueries.activitySummary(report.kind, period))
  const title = lower(report.title)
  const figure = (rows: readonly ReportRow[], key: string): number => (typeof summary.data?.[key] === 'number' ? summary.data[key] : total(rows, key))
  return (
    <CompleteReportPage
      title={report.title}
      mode="dateTime"
      initial={{ ...todayInputs(), search: '' }}
      columns={report.columns}
      onLoad={(filters) => { setPeriod({ from: filters.from, to: filters.to }) }}
      fetchPage={(filters, cursor, signal) => ReportsClient.activityDetails(report.kind, { from: filters.from, to: filters.to, search: filters.search, pageSize: CompletePageSize, cursor }, signal)}
      above={summary.isError ? <Alert title={`Failed to load ${title}.`}>{describeError(summary.error, '')}</Alert> : undefined}
      stats={(rows) => [
        { key: 'records', label: 'RECORDS', value: numberText(figure(rows, 'recordCount') || rows.length) },
        ...report.cards.map((key) => {
          const shown = compactValue(figure(rows, key), (amount) => formatCurrency(amount))
          return { key, label: key.toUpperCase(), value: shown.text, fullValue: shown.fullText }
        }),
      ]}
      emptyTitle={`No ${title}`}
      emptyDescription="Try adjusting the date range"
      failureText={`Failed to load ${title} details.`}
      tabbed
      actions={(filters) => <ExportButton request={() => ({ report: report.kind, from: filters.from, to: filters.to })} />}
    />
  )
}
