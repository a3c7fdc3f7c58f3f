import { useRef, useState, type ReactNode } from 'react'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { showToast } from '../../kit/toastStore.ts'
import { useTypeToSearch } from '../../kit/useTypeToSearch.ts'
import { AccountingPages, AccountTypes, isEditableAccount, nextChequeStages, permittedTab, type PageName, type TabName } from './accountingPages.ts'
import type { BankDepositRow, ChequeRow, JournalRow, LedgerAccount, LoanRow } from './accountingService.ts'
import { useAccountingCatalogue, useTabRows } from './accountingQueries.ts'
import { EntryDialog } from './EntryDialog.tsx'
import { AccountingDetails, type DetailsSubject } from './AccountingDetails.tsx'
import { AccountFilterDrawer } from './AccountFilterDrawer.tsx'
import { accountFilterChips, filterAccounts, NoAccountFilter, withoutFilter, type AccountFilter } from './accountFilter.ts'
import { TaxRemittance } from './TaxRemittance.tsx'
import { newEntryValues, type EntryKind, type EntryValues } from './entryForm.ts'
import { searchRows, sortRows } from './listRows.ts'
import './accounting.css'

const two = (value: number): string => value.toFixed(2)
const PostingKinds = ['Transfer', 'Opening balance', 'Adjustment'] as const

interface OpenEntry {
  kind: EntryKind
  values: EntryValues
}

export function AccountingScreen({ page: pageName }: { page: PageName }) {
  const page = AccountingPages[pageName]
  const catalogue = useAccountingCatalogue()
  const [chosenTab, setTab] = useState<TabName | null>(null)
  const [search, setSearch] = useState('')
  const [sort, setSort] = useState<{ field: string | null; ascending: boolean }>({ field: null, ascending: true })
  const [entry, setEntry] = useState<OpenEntry | null>(null)
  const [details, setDetails] = useState<DetailsSubject | null>(null)
  const [accountFilter, setAccountFilter] = useState<AccountFilter>(NoAccountFilter)
  const [filtersOpen, setFiltersOpen] = useState(false)
  const searchInput = useRef<HTMLInputElement>(null)
  useTypeToSearch(searchInput, { value: search, onChange: setSearch, enabled: entry === null && details === null && !filtersOpen })
  const capabilities = catalogue.data?.capabilities
  const tab = capabilities ? permittedTab(page, chosenTab, capabilities) : null
  const rows = useTabRows<Record<string, unknown>>(tab)
  const can = (name: keyof NonNullable<typeof capabilities>): boolean => capabilities?.[name] === true
  const open = (kind: EntryKind, row: Record<string, unknown> = {}): void => {
    setEntry({ kind, values: newEntryValues(row) })
  }

  if (catalogue.isLoading) return <DataPage.Table columns={[]} rows={[]} isLoading />
  if (catalogue.isError || !catalogue.data)
    return <StateMessage kind="failed" title={describeError(catalogue.error, 'The accounting catalogue could not be loaded.')} action={<Button onClick={() => void catalogue.refetch()}>Retry</Button>} />
  if (tab === null) return <StateMessage kind="failed" title="You do not have permission to use this page." />
  const data = catalogue.data
  const accountTab = tab === 'accounts' || tab === 'bank'
  const chips = accountTab ? accountFilterChips(data, accountFilter) : []

  const typeName = (typeId: number): string => AccountTypes[typeId] ?? 'Operational'
  const nominalName = (nominalId: number): string => data.nominals.find((nominal) => nominal.nominalId === nominalId)?.description ?? ''
  const sortable = <Row,>(columns: DataColumn<Row>[]): DataColumn<Row>[] => columns.map((column) => (column.key === 'actions' ? column : { ...column, sortable: true }))
  const actions = <Row,>(render: (row: Row) => ReactNode): DataColumn<Row> => ({ key: 'actions', header: <span className="kit-visually-hidden">Actions</span>, className: 'cell-action', render })

  let table: ReactNode
  let toolbar: ReactNode = null
  if (tab === 'accounts' || tab === 'bank') {
    const accounts = filterAccounts(tab === 'bank' ? data.accounts.filter((account) => account.typeId === 1 || account.typeId === 2) : data.accounts, accountFilter)
    const columns: DataColumn<LedgerAccount>[] = [
      ...sortable<LedgerAccount>([
        { key: 'description', header: 'Account', render: (row) => <>{row.description} <small>{typeName(row.typeId)}</small></> },
        { key: 'nominalId', header: 'Nominal ledger', render: (row) => nominalName(row.nominalId) },
        { key: 'typeId', header: 'Type', render: (row) => typeName(row.typeId) },
      ]),
      actions((row: LedgerAccount) =>
        can('accounts') && isEditableAccount(row.accountId) ? (
          <Button size="sm" onClick={() => { open('account', { ...row }); }}>
            Edit account
          </Button>
        ) : null,
      ),
    ]
    table = <DataPage.Table columns={columns} rows={sortRows(searchRows(accounts, search), sort.field, sort.ascending)} getRowKey={(row) => row.accountId} {...sorting()} emptyTitle="No accounts found" />
    toolbar = (
      <>
        {can('accounts') && (
          <Button variant="primary" onClick={() => { open('account', { typeId: tab === 'bank' ? 2 : 0 }); }}>
            Create account
          </Button>
        )}
        {tab === 'bank' && (
          <Menu trigger={<Button>Add</Button>}>
            {PostingKinds.filter((kind) => kind !== 'Adjustment' || (data.postingEnabled && can('journal'))).map((kind) => (
              <MenuItem key={kind} onSelect={() => { open('posting', { kind }); }}>
                {kind}
              </MenuItem>
            ))}
          </Menu>
        )}
      </>
    )
  } else if (tab === 'payments') {
    const columns: DataColumn<JournalRow>[] = [
      ...sortable<JournalRow>([
        { key: 'receiptNo', header: 'Payment', render: (row) => row.receiptNo || `#${String(row.journalId)}` },
        { key: 'date', header: 'Date' },
        { key: 'remarks', header: 'Description', render: (row) => <>{row.remarks}{row.reversed && <small> · Reversed</small>}{row.reconciled && <small> · Reconciled</small>}</> },
        { key: 'debit', header: 'Debit', className: 'num', render: (row) => two(row.debit) },
        { key: 'credit', header: 'Credit', className: 'num', render: (row) => two(row.credit) },
      ]),
      actions((row: JournalRow) => (
        <span className="row-actions">
          <Button
            size="sm"
            onClick={() => {
              setDetails({ kind: 'journal', journalId: row.journalId })
            }}
          >
            View details
          </Button>
          {!row.reversed && !row.reconciled && can('authorize') && (
            <Button size="sm" onClick={() => { open('reverse', { journalId: row.journalId, remarks: '' }); }}>
              Reverse payment
            </Button>
          )}
          {!row.reversed && !row.reconciled && can('reconcile') && (
            <Button size="sm" onClick={() => { open('reconcile', { journalId: row.journalId, remarks: '' }); }}>
              Reconcile payment
            </Button>
          )}
        </span>
      )),
    ]
    table = (
      <DataPage.Table
        columns={columns}
        rows={sortRows(searchRows((rows.data ?? []) as unknown as JournalRow[], search), sort.field, sort.ascending)}
        getRowKey={(row) => row.journalId}
        {...sorting()}
        {...loading()}
        emptyTitle="No payments found"
        emptyDescription="Completed accounting payments will appear here."
      />
    )
  } else if (tab === 'journal') {
    table = (
      <section className="posting-intro">
        <h2>Post between accounts</h2>
        <p>Create a balanced posting between permitted accounts. Access requires both the account-posting setting and role.</p>
        {data.postingEnabled ? (
          <Button variant="primary" onClick={() => { open('posting', { kind: 'Journal' }); }}>
            New posting
          </Button>
        ) : (
          <p>Disabled in settings</p>
        )}
      </section>
    )
  } else if (tab === 'bankPayments') {
    const columns = sortable<BankDepositRow>([
      { key: 'reference', header: 'Reference' },
      { key: 'date', header: 'Date' },
      { key: 'paidBy', header: 'Paid by' },
      { key: 'account', header: 'Bank account' },
      { key: 'amount', header: 'Amount', className: 'num', render: (row) => two(row.amount) },
      { key: 'statusId', header: 'Status', render: (row) => (row.statusId === 0 ? 'Available' : 'Used') },
    ])
    table = <DataPage.Table columns={columns} rows={sortRows(searchRows((rows.data ?? []) as unknown as BankDepositRow[], search), sort.field, sort.ascending)} getRowKey={(row, index) => `${row.reference}:${String(index)}`} {...sorting()} {...loading()} emptyTitle="No bank payments found" emptyDescription="Bank payments recorded for customers will appear here." />
    toolbar = (
      <Button variant="primary" onClick={() => { open('bankPayment'); }}>
        Add bank payment
      </Button>
    )
  } else if (tab === 'cheques') {
    const stageName = (stage: number): string => data.chequeStages.find((entry) => entry.value === stage)?.name ?? 'Pending'
    const columns: DataColumn<ChequeRow>[] = [
      ...sortable<ChequeRow>([
        { key: 'number', header: 'Cheque' },
        { key: 'direction', header: 'Direction', render: (row) => (row.direction === 2 ? 'Issued' : 'Received') },
        { key: 'amount', header: 'Amount', className: 'num', render: (row) => two(row.amount) },
        { key: 'stage', header: 'Status', render: (row) => stageName(row.stage) },
      ]),
      actions((row: ChequeRow) => (
        <span className="row-actions">
          {nextChequeStages(data.chequeStages, row.stage, can('authorize')).length > 0 && (
            <Button size="sm" onClick={() => { open('chequeStatus', { id: row.id, stage: row.stage, amount: row.amount }); }}>
              Update status
            </Button>
          )}
          <Button size="sm" onClick={() => { setDetails({ kind: 'audit', chequeId: row.id }); }}>
            View audit
          </Button>
        </span>
      )),
    ]
    table = <DataPage.Table columns={columns} rows={sortRows(searchRows((rows.data ?? []) as unknown as ChequeRow[], search), sort.field, sort.ascending)} getRowKey={(row) => row.id} {...sorting()} {...loading()} emptyTitle="No cheques found" emptyDescription="Received and issued cheques will appear here." />
    toolbar = (
      <Button variant="primary" onClick={() => { open('cheque'); }}>
        Receive cheque
      </Button>
    )
  } else if (tab === 'loans') {
    const columns: DataColumn<LoanRow>[] = [
      ...sortable<LoanRow>([
        { key: 'journalId', header: 'Loan', render: (row) => <>#{row.journalId}{row.reversed && <small> Reversed</small>}</> },
        { key: 'principal', header: 'Principal', className: 'num', render: (row) => two(row.principal) },
        { key: 'outstanding', header: 'Outstanding', className: 'num', render: (row) => two(row.outstanding) },
      ]),
      actions((row: LoanRow) => (
        <span className="row-actions">
          {!row.reversed && (
            <Button size="sm" onClick={() => { open('repayment', { journalId: row.journalId }); }}>
              Repay
            </Button>
          )}
          <Button size="sm" onClick={() => { setDetails({ kind: 'loan', loan: row }); }}>
            View schedule
          </Button>
        </span>
      )),
    ]
    table = <DataPage.Table columns={columns} rows={sortRows(searchRows((rows.data ?? []) as unknown as LoanRow[], search), sort.field, sort.ascending)} getRowKey={(row) => row.journalId} {...sorting()} {...loading()} emptyTitle="No external loans found" emptyDescription="External loans and their outstanding balances will appear here." />
    toolbar = (
      <Button variant="primary" onClick={() => { open('loan'); }}>
        Record loan
      </Button>
    )
  } else {
    table = <TaxRemittance />
  }

  function sorting() {
    return {
      sortField: sort.field ?? undefined,
      sortDirection: sort.ascending ? ('asc' as const) : ('desc' as const),
      onSort: (field: string) => {
        setSort((current) => ({ field, ascending: current.field === field ? !current.ascending : true }))
      },
    }
  }
  function loading() {
    return { isLoading: rows.isLoading, isError: rows.isError, error: rows.error, onRetry: () => void rows.refetch() }
  }

  return (
    <DataPage className="accounting">
      <DataPage.StickyHeader>
        <DataPage.Title title={page.title} actions={toolbar} />
        <DataPage.SearchBar
          value={search}
          onChange={setSearch}
          placeholder={`Search ${page.title}…`}
          inputRef={searchInput}
          {...(accountTab && { onFilterToggle: () => { setFiltersOpen(true) }, filterActive: filtersOpen, hasActiveFilters: chips.length > 0 })}
        />
        {accountTab && (
          <DataPage.FilterChips
            chips={chips}
            onRemove={(field) => { setAccountFilter(withoutFilter(accountFilter, field)) }}
            onClearAll={() => { setAccountFilter(NoAccountFilter) }}
          />
        )}
        {page.tabs.length > 1 && (
          <DataPage.Tabs
            tabs={page.tabs.filter((entry) => can(entry.capability)).map((entry) => ({ key: entry.tab, label: entry.label }))}
            activeKey={tab}
            onChange={(key) => {
              setTab(key as TabName)
            }}
            label={page.title}
          />
        )}
      </DataPage.StickyHeader>
      {accountTab && <AccountFilterDrawer isOpen={filtersOpen} onClose={() => { setFiltersOpen(false) }} catalogue={data} filter={accountFilter} onChange={setAccountFilter} />}
      {table}
      {details !== null && (
        <AccountingDetails
          subject={details}
          onClose={() => {
            setDetails(null)
          }}
        />
      )}
      {entry && (
        <EntryDialog
          kind={entry.kind}
          initial={entry.values}
          catalogue={data}
          onClose={() => {
            setEntry(null)
          }}
          onSaved={() => {
            setEntry(null)
            showToast('Saved successfully.', 'success')
          }}
        />
      )}
    </DataPage>
  )
}
