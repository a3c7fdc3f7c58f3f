import { useContext, useState, type FormEvent } from 'react'
import { useInfiniteQuery, useQuery } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Input, Select } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { Tabs, TabPanel } from '../../kit/Tabs.tsx'
import { ApiError } from '../../platform/api/apiError.ts'
import { SettingsContext } from '../../platform/settings/useSettings.ts'
import { dayText } from '../../shared/format/formatters.ts'
import { InvalidReportPageText } from '../../shared/transactorAccounts/transactorReaders.ts'
import { AccountQueries } from './accountQueries.ts'
import { hasBalances, initialPeriod, member, pointsText, ReportColumns, ReportRow, sortedRows, type ReportColumn, type ReportKind, type ReportTab } from './reportKinds.ts'

interface Filters {
  from: string
  to: string
  search: string
  typeId?: string
}

// The reports of one transactor, a tab for each the user may open.
export function TransactorReports({ transactorId, tabs }: { transactorId: number; tabs: readonly ReportTab[] }) {
  const [open, setOpen] = useState<ReportKind | null>(tabs.at(0)?.kind ?? null)
  if (tabs.length === 0 || open === null) return <p className="transactor-detail__note">No report access for this transactor.</p>
  return (
    <Tabs value={open} onChange={setOpen} label="Reports" items={tabs.map((tab) => ({ value: tab.kind, label: tab.title }))}>
      {tabs.map((tab) => (
        <TabPanel key={tab.kind} value={tab.kind}>
          {open === tab.kind && <ReportView transactorId={transactorId} tab={tab} />}
        </TabPanel>
      ))}
    </Tabs>
  )
}

function ReportView({ transactorId, tab }: { transactorId: number; tab: ReportTab }) {
  const settings = useContext(SettingsContext)
  const pointValue = Number(settings?.config.loyaltyPointValue) || 0
  const money = (value: number) => settings?.formatCurrency(value) ?? value.toFixed(2)
  const [filters, setFilters] = useState<Filters>(() => ({ ...initialPeriod(tab.kind, new Date()), search: '' }))
  const [typed, setTyped] = useState('')
  // A list of types that fails to load offers none.
  const types = useQuery(AccountQueries.transactionTypes(tab.kind))
  const report = useInfiniteQuery(AccountQueries.report(transactorId, tab.kind, filters))
  const rows = sortedRows(
    (report.data?.pages ?? []).flatMap((page) => page.page.items.map((item) => ReportRow.catch({}).parse(item))),
    tab.kind,
  )
  const summary = report.data?.pages.at(0)?.summary
  const points = tab.kind === 'loyalty-ledger'
  const shown = (value: number) => (points ? pointsText(value, pointValue) : money(value))
  const cell = (row: ReportRow, column: ReportColumn): string => {
    const value = member(row, ...column.names)
    if (value === null) return '—'
    if (column.as === 'date') return dayText(String(value))
    if (column.as === 'money') return money(Number(value))
    if (column.as === 'points') return pointsText(Number(value), pointValue)
    return String(value)
  }
  const search = (event: FormEvent) => {
    event.preventDefault()
    setFilters((current) => ({ ...current, search: typed.trim() }))
  }
  const failure = report.error instanceof ApiError && report.error.title === InvalidReportPageText ? InvalidReportPageText : 'Unable to load report.'

  return (
    <div className="transactor-report">
      <form className="transactor-report__filters" onSubmit={search}>
        <label>
          From <Input type="date" value={filters.from} onChange={(event) => { setFilters((current) => ({ ...current, from: event.target.value })) }} />
        </label>
        <label>
          To <Input type="date" value={filters.to} onChange={(event) => { setFilters((current) => ({ ...current, to: event.target.value })) }} />
        </label>
        {tab.kind === 'transactions' && (types.data ?? []).length > 0 && (
          <label>
            Type{' '}
            <Select value={filters.typeId ?? ''} onChange={(event) => { setFilters((current) => ({ ...current, typeId: event.target.value || undefined })) }}>
              <option value="">All types</option>
              {(types.data ?? []).map((type) => (
                <option key={type.id} value={type.id}>{type.name}</option>
              ))}
            </Select>
          </label>
        )}
        <Input type="search" aria-label="Search this report" placeholder="Search this report" value={typed} onChange={(event) => { setTyped(event.target.value) }} />
        <Button type="submit">Search</Button>
      </form>
      {hasBalances(tab.kind) && summary && (
        <p className="transactor-report__balances">
          <span>Opening balance: {shown(summary.openingBalance)}</span> <span>Closing balance: {shown(summary.closingBalance)}</span> <small>For the selected period</small>
        </p>
      )}
      {report.isError ? (
        <Alert tone="danger" action={<Button onClick={() => void report.refetch()}>Retry report</Button>}>
          {failure}
        </Alert>
      ) : report.isPending ? (
        <p className="transactor-detail__note">Loading…</p>
      ) : rows.length === 0 ? (
        <p className="transactor-detail__note">No entries for this period.</p>
      ) : (
        <Table label={tab.title}>
          <TableHead titles={ReportColumns[tab.kind].map((column) => column.header)} />
          <tbody>
            {rows.map((row, index) => (
              <tr key={`${String(member(row, "id", "journalId", "reference") ?? "")}-${String(index)}`}>
                {ReportColumns[tab.kind].map((column) => (
                  <td key={column.header} className={column.as === 'money' || column.as === 'points' ? 'num' : undefined}>
                    {cell(row, column)}
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      {report.hasNextPage && (
        <LoadingButton variant="secondary" loading={report.isFetchingNextPage} loadingText="Loading…" onClick={() => void report.fetchNextPage()}>
          Load more {tab.title.toLowerCase()}
        </LoadingButton>
      )}
    </div>
  )
}
