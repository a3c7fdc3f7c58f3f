import { useRef, useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { DataPage } from '../../kit/dataPage/index.ts'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { showToast } from '../../kit/toastStore.ts'
import { useTypeToSearch } from '../../kit/useTypeToSearch.ts'
import { AccountingPages, permittedTab, type PageName } from './accountingPages.ts'
import type { Capability } from './accountingService.ts'
import { useAccountingCatalogue } from './accountingQueries.ts'
import { EntryDialog } from './EntryDialog.tsx'
import { AccountingDetails, type DetailsSubject } from './AccountingDetails.tsx'
import { AccountFilterDrawer } from './AccountFilterDrawer.tsx'
import { accountFilterChips, NoAccountFilter, withoutFilter, type AccountFilter } from './accountFilter.ts'
import { newEntryValues, type EntryKind, type EntryValues } from './entryForm.ts'
import type { AccountingTabProps, TabName } from './tabs/accountingTab.ts'
import { AccountingTabs } from './tabs/tabRegistry.ts'
import './accounting.css'

interface OpenEntry {
  kind: EntryKind
  values: EntryValues
}

// An accounting page: its header, search and permitted tabs, the open tab
// from the registry, and the entry and details dialogs its tabs open.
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
  const tabName = capabilities ? permittedTab(page, chosenTab, capabilities) : null

  if (catalogue.isLoading) return <DataPage.Table columns={[]} rows={[]} isLoading />
  if (catalogue.isError || !catalogue.data)
    return <StateMessage kind="failed" title={describeError(catalogue.error, 'The accounting catalogue could not be loaded.')} action={<Button onClick={() => void catalogue.refetch()}>Retry</Button>} />
  if (tabName === null) return <StateMessage kind="failed" title="You do not have permission to use this page." />
  const data = catalogue.data
  const tab = AccountingTabs[tabName]
  const can = (name: Capability): boolean => data.capabilities[name]
  const chips = tab.filtersAccounts ? accountFilterChips(data, accountFilter) : []
  const props: AccountingTabProps = {
    catalogue: data,
    can,
    view: {
      search,
      sortField: sort.field,
      ascending: sort.ascending,
      onSort: (field) => {
        setSort((current) => ({ field, ascending: current.field === field ? !current.ascending : true }))
      },
    },
    accountFilter,
    openEntry: (kind, row = {}) => {
      setEntry({ kind, values: newEntryValues(row) })
    },
    showDetails: setDetails,
  }

  return (
    <DataPage className="accounting">
      <DataPage.StickyHeader>
        <DataPage.Title title={page.title} actions={tab.Actions && <tab.Actions {...props} />} />
        <DataPage.SearchBar
          value={search}
          onChange={setSearch}
          placeholder={`Search ${page.title}…`}
          inputRef={searchInput}
          {...(tab.filtersAccounts && { onFilterToggle: () => { setFiltersOpen(true) }, filterActive: filtersOpen, hasActiveFilters: chips.length > 0 })}
        />
        {tab.filtersAccounts && (
          <DataPage.FilterChips
            chips={chips}
            onRemove={(field) => { setAccountFilter(withoutFilter(accountFilter, field)) }}
            onClearAll={() => { setAccountFilter(NoAccountFilter) }}
          />
        )}
        {page.tabs.length > 1 && (
          <DataPage.Tabs
            tabs={page.tabs.filter((entry) => can(entry.rule)).map((entry) => ({ key: entry.id, label: entry.title }))}
            activeKey={tab.id}
            onChange={(key) => {
              setTab(key as TabName)
            }}
            label={page.title}
          />
        )}
      </DataPage.StickyHeader>
      {tab.filtersAccounts && <AccountFilterDrawer isOpen={filtersOpen} onClose={() => { setFiltersOpen(false) }} catalogue={data} filter={accountFilter} onChange={setAccountFilter} />}
      <tab.Body {...props} />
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
