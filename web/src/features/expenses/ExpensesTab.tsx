import { useState } from 'react'
import { Download, Plus } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import { DataPage } from '../../kit/dataPage/index.ts'
import { Field, Input, Select } from '../../kit/Field.tsx'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import { datedCsvName, downloadCsv } from '../../platform/export/csv.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { wholeOrCents } from '../../shared/format/formatters.ts'
import { DetailFiltersBar } from './DetailFiltersBar.tsx'
import { ConsumableDialog } from './ConsumableDialog.tsx'
import { ExpenseApprovalDialog } from './ExpenseApprovalDialog.tsx'
import { JournalViewer } from './JournalViewer.tsx'
import { SchedulePanel } from './SchedulePanel.tsx'
import { ExpenseDetailsTable } from './ExpenseDetailsTable.tsx'
import { ExpenseSummaryTable } from './ExpenseSummaryTable.tsx'
import { NewExpenseDialog } from './NewExpenseDialog.tsx'
import { useExpenseCategories, useExpenseDetails, useExpenseLookups, useExpenseSummary } from './expenseQueries.ts'
import type { ExpenseSummaryRow, ExpenseVoucher } from './expenseService.ts'
import type { EntryKind } from './expenseForm.ts'
import { detailFigures, listStats, summaryFigures } from './listStats.ts'
import { defaultPeriod, withSeconds, type Period } from './period.ts'
import { ConsumableJournalType, detailsCsvRows, groupFilter, GroupBys, NoDetailFilters, shownVouchers, summaryCsvRows, type GroupBy } from './voucherModel.ts'

type View = 'summary' | 'details'
interface Drill {
  label: string
  value: string
  filterField: string
  filterValue: string
}

export function ExpensesTab({ authoriser }: { authoriser: boolean }) {
  const { formatCurrency } = useSettings()
  const money = (amount: number): string => wholeOrCents(amount, formatCurrency)
  const [period, setPeriod] = useState<Period>(() => defaultPeriod())
  const [view, setView] = useState<View>('summary')
  const [groupBy, setGroupBy] = useState<GroupBy>('outlet')
  const [drill, setDrill] = useState<Drill | null>(null)
  const [filters, setFilters] = useState(NoDetailFilters)
  const [entry, setEntry] = useState<EntryKind | 'consumable' | null>(null)
  const [scheduleId, setScheduleId] = useState<number | null>(null)
  const [journal, setJournal] = useState<{ journalId: number; editable: boolean } | null>(null)
  const [reviewing, setReviewing] = useState<ExpenseVoucher | null>(null)
  const lookups = useExpenseLookups()
  const categories = useExpenseCategories()
  const range = { from: withSeconds(period.from), to: withSeconds(period.to) }
  const summary = useExpenseSummary({ ...range, groupBy }, view === 'summary')
  const details = useExpenseDetails({ ...range, filterField: drill?.filterField, filterValue: drill?.filterValue }, view === 'details')
  const groupLabel = GroupBys.find((group) => group.key === groupBy)?.label ?? 'Outlet'
  // The summary says whether the user is bound to a store; that holds while
  // another period loads, or while the details are shown instead.
  const [userStoreId, setUserStoreId] = useState(0)
  const answeredStoreId = summary.data?.userStoreId
  if (answeredStoreId !== undefined && answeredStoreId !== userStoreId) setUserStoreId(answeredStoreId)
  const boundToStore = userStoreId > 0
  const summaryRows = summary.data?.rows ?? []
  const vouchers = shownVouchers(details.data ?? [], filters, authoriser)

  const openGroup = (row: ExpenseSummaryRow): void => {
    setDrill({ label: groupLabel, value: row.description, ...groupFilter(groupBy, row) })
    setView('details')
  }
  const exportCsv = (): void => {
    if (view === 'summary') downloadCsv(datedCsvName('expenses-summary'), summaryCsvRows(groupLabel, summaryRows))
    else downloadCsv(datedCsvName('expenses-details'), detailsCsvRows(vouchers))
  }
  const stats = view === 'summary' ? listStats(summaryFigures(summaryRows), money, 'transaction') : listStats(detailFigures(vouchers), money, 'voucher')
  const openVoucher = (voucher: ExpenseVoucher): void => {
    if (voucher.isScheduled && voucher.scheduledTaskId !== null) setScheduleId(voucher.scheduledTaskId)
    else if (voucher.isPendingApproval && voucher.approvalSessionId !== '') {
      if (authoriser) setReviewing(voucher)
    } else if (voucher.journalId > 0) setJournal({ journalId: voucher.journalId, editable: !voucher.isScheduled && !voucher.isPendingApproval && voucher.typeId !== ConsumableJournalType })
  }

  return (
    <>
      <div className="expenses-toolbar">
        <Field label="From">{({ id }) => <Input id={id} type="datetime-local" value={period.from} onChange={(event) => { setPeriod({ ...period, from: event.target.value }) }} />}</Field>
        <Field label="To">{({ id }) => <Input id={id} type="datetime-local" value={period.to} onChange={(event) => { setPeriod({ ...period, to: event.target.value }) }} />}</Field>
        {view === 'summary' && (
          <Field label="Group by">
            {({ id }) => (
              <Select id={id} value={groupBy} onChange={(event) => { setGroupBy(event.target.value as GroupBy) }}>
                {GroupBys.map((group) => (
                  <option key={group.key} value={group.key}>
                    {group.label}
                  </option>
                ))}
              </Select>
            )}
          </Field>
        )}
        <span className="expenses-toolbar__spacer" />
        <Button icon={<Download aria-hidden="true" size={16} />} onClick={exportCsv}>
          Export CSV
        </Button>
        <Menu trigger={<Button variant="primary" icon={<Plus aria-hidden="true" size={16} />}>New Expense</Button>}>
          <MenuItem onSelect={() => { setEntry('general') }}>General Expense</MenuItem>
          <MenuItem onSelect={() => { setEntry('prepaid') }}>Prepaid Expense</MenuItem>
          <MenuItem onSelect={() => { setEntry('consumable') }}>Consumable</MenuItem>
        </Menu>
      </div>
      <DataPage.Tabs
        tabs={[{ key: 'summary', label: 'Summary' }, { key: 'details', label: 'Details' }]}
        activeKey={view}
        ariaLabel="Expense views"
        onChange={(key) => {
          setView(key as View)
          if (key === 'summary') setDrill(null)
        }}
      />
      {view === 'details' && (
        <>
          <div className="expenses-toolbar">
            <DataPage.SearchBar value={filters.search} onChange={(search) => { setFilters({ ...filters, search }) }} placeholder="Search expenses..." />
          </div>
          <DetailFiltersBar filters={filters} onChange={setFilters} vendors={lookups.vendors} staff={lookups.staff} outlets={lookups.outlets} showOutlet={!boundToStore} authoriser={authoriser} />
          <DataPage.FilterChips chips={drill === null ? [] : [{ field: 'group', label: drill.label, value: drill.value }]} onRemove={() => { setDrill(null) }} />
        </>
      )}
      {!(view === 'summary' ? summary.isError : details.isError) && <DataPage.Stats stats={stats} />}
      {view === 'summary' ? (
        <ExpenseSummaryTable groupLabel={groupLabel} summary={summary} rows={summaryRows} money={money} onOpen={openGroup} />
      ) : (
        <ExpenseDetailsTable details={details} rows={vouchers} money={money} onOpen={openVoucher} />
      )}
      {entry === 'consumable' && (
        <ConsumableDialog lookups={lookups} categories={categories.data ?? []} onClose={() => { setEntry(null) }} onRecorded={(recorded) => {
          setEntry(null)
          if (recorded > 0) setJournal({ journalId: recorded, editable: false })
        }} />
      )}
      {scheduleId !== null && <SchedulePanel scheduleId={scheduleId} lookups={lookups} categories={categories.data ?? []} onClose={() => { setScheduleId(null) }} />}
      {journal !== null && <JournalViewer {...journal} lookups={lookups} categories={categories.data ?? []} onClose={() => { setJournal(null) }} />}
      {entry !== null && entry !== 'consumable' && <NewExpenseDialog kind={entry} lookups={lookups} categories={categories.data ?? []} onClose={() => { setEntry(null) }} />}
      {reviewing !== null && <ExpenseApprovalDialog voucher={reviewing} categories={categories.data ?? []} onClose={() => { setReviewing(null) }} />}
    </>
  )
}
