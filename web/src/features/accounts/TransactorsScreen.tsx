import { useContext, useEffect, useState } from 'react'
import { Download } from 'lucide-react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { downloadCsv, isoDate } from '../../platform/export/csv.ts'
import { SettingsContext } from '../../platform/settings/useSettings.ts'
import { NotificationContext } from '../../shared/notifications/useNotifications.ts'
import { choosableTransactors, MoneyDialog, type PostingMode, type TransactorAccount } from '../../shared/transactorAccounts/index.ts'
import { usePartialAccountsReload, useTransactorAccounts } from './accountQueries.ts'
import { standingText } from './accountStanding.ts'
import { csvRows, rolesOf, searchAccounts, sortAccounts, tabAccounts, visibleTab, type RoleSight, type TransactorSort, type TransactorTab } from './transactorRows.ts'

const PageSize = 50

interface Posting {
  mode: PostingMode
  account: TransactorAccount
}

// sight: whether the user may see guests (role 193) and patients (role 133).
export function TransactorsScreen({ sight }: { sight: RoleSight }) {
  const accounts = useTransactorAccounts()
  const reloadChanged = usePartialAccountsReload()
  const notifications = useContext(NotificationContext)
  const settings = useContext(SettingsContext)
  const money = (amount: number): string => settings?.formatCurrency(amount) ?? amount.toFixed(2)
  const [tab, setTab] = useState<TransactorTab>('all')
  const [search, setSearch] = useState('')
  const [sort, setSort] = useState<{ field: TransactorSort; ascending: boolean }>({ field: 'name', ascending: true })
  const [shown, setShown] = useState(PageSize)
  const [posting, setPosting] = useState<Posting | null>(null)

  const subscribe = notifications?.subscribe
  useEffect(() => subscribe?.('accounts.changed', () => void reloadChanged()), [subscribe, reloadChanged])

  const all = accounts.data ?? []
  const searched = searchAccounts(all, search)
  const openTab = visibleTab(tab, sight)
  const rows = sortAccounts(tabAccounts(searched, openTab), sort.field, sort.ascending)
  const tabs = [
    { key: 'all', label: 'All' },
    { key: 'customers', label: 'Customers' },
    { key: 'suppliers', label: 'Suppliers' },
    ...(sight.guests ? [{ key: 'guests', label: 'Guests' }] : []),
    ...(sight.patients ? [{ key: 'patients', label: 'Patients' }] : []),
    { key: 'loyalty', label: 'Loyalty' },
  ].map((entry) => ({ ...entry, count: tabAccounts(searched, entry.key as TransactorTab).length }))

  const columns: DataColumn<TransactorAccount>[] = [
    {
      key: 'name',
      header: 'Name',
      sortable: true,
      render: (account) => (
        <div className="transactor-name">
          <strong>{account.fullName}</strong>
          <span className="transactor-roles">
            {rolesOf(account, sight).map((role) => (
              <Badge key={role} tone="neutral">
                {role}
              </Badge>
            ))}
          </span>
          <small>{[account.mobileNo, account.emailAddress, account.customerCode].filter(Boolean).join(' · ')}</small>
        </div>
      ),
    },
    {
      key: 'standing',
      header: 'Account Standing',
      sortable: true,
      render: (account) => (
        <>
          <div>{standingText(account)}</div>
          <small>
            Credit: {money(account.creditLimit)} / {account.creditDays} days
          </small>
        </>
      ),
    },
    { key: 'loyaltyBalance', header: 'Loyalty Balance', className: 'num' },
    { key: 'priceProfile', header: 'Price Profile' },
    { key: 'tax', header: 'Tax', render: (account) => `${account.exemptTax ? 'Exempt' : 'Taxable'}${account.taxNumber ? ` (${account.taxNumber})` : ''}` },
    { key: 'supplierRepresentative', header: 'Representative' },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      className: 'cell-action',
      // The service's own accounts (ids below 18) take no money postings.
      render: (account) =>
        choosableTransactors([account]).length > 0 && (
        <span className="row-actions">
          <Button size="sm" onClick={() => { setPosting({ mode: 'ReceiveFrom', account }); }}>
            Receive From
          </Button>
          <Button size="sm" onClick={() => { setPosting({ mode: 'PayTo', account }); }}>
            Pay To
          </Button>
        </span>
      ),
    },
  ]

  return (
    <DataPage className="transactors">
      <DataPage.StickyHeader>
        <DataPage.Title
          title="Transactors"
          actions={
            <Button icon={<Download size={16} aria-hidden="true" />} onClick={() => { downloadCsv(`transactors-${isoDate()}.csv`, csvRows(rows, sight)); }}>
              Download CSV
            </Button>
          }
        />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search by name or phone…" />
        <DataPage.Tabs tabs={tabs} activeKey={openTab} onChange={(key) => { setTab(key as TransactorTab); }} label="Transactor kind" />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={rows.slice(0, shown)}
        getRowKey={(account) => account.transactorId}
        sortField={sort.field}
        sortDirection={sort.ascending ? 'asc' : 'desc'}
        onSort={(field) => { setSort((current) => ({ field: field as TransactorSort, ascending: current.field === field ? !current.ascending : true })); }}
        isLoading={accounts.isLoading}
        isError={accounts.isError}
        error={accounts.isError ? 'Failed to load accounts.' : null}
        onRetry={() => void accounts.refetch()}
        emptyTitle="No transactor accounts found."
      />
      {rows.length > shown && (
        <DataPage.TableFooter>
          <Button onClick={() => { setShown((count) => count + PageSize); }}>Show more</Button>
        </DataPage.TableFooter>
      )}
      {posting && (
        <MoneyDialog
          mode={posting.mode}
          transactors={[posting.account]}
          onClose={() => { setPosting(null); }}
          onSuccess={() => void accounts.refetch()}
        />
      )}
    </DataPage>
  )
}
