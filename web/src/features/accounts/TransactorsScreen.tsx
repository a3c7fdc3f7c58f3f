import { useContext, useEffect, useRef, useState } from 'react'
import { useNavigate } from 'react-router-dom'
import { Download, MoreHorizontal, Plus } from 'lucide-react'
import { Badge } from '../../kit/Badge.tsx'
import { JoinedTexts } from '../../kit/JoinedTexts.tsx'
import { Button, IconButton } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import { useIncrementalRows } from '../../kit/useIncrementalRows.ts'
import { useTypeToSearch } from '../../kit/useTypeToSearch.ts'
import { downloadCsv, isoDate } from '../../platform/export/csv.ts'
import { SettingsContext } from '../../platform/settings/useSettings.ts'
import { dayText } from '../../shared/format/formatters.ts'
import { NotificationContext } from '../../shared/notifications/useNotifications.ts'
import { choosableTransactors, MoneyDialog, type PostingMode, type TransactorAccount } from '../../shared/transactorAccounts/index.ts'
import { accountAgeText, ageInYears, daysAgoText } from './accountAges.ts'
import { useAccountExtras } from './accountExtras.ts'
import { usePartialAccountsReload, useTransactorAccounts } from './accountQueries.ts'
import { standingText } from './accountStanding.ts'
import { customerReportPath, ledgerReportPath } from './reportLinks.ts'
import { TransactorDetail } from './TransactorDetail.tsx'
import { TransactorProfileDialog } from './TransactorProfileDialog.tsx'
import './accounts.css'
import type { ProfileKind } from './transactorProfile.ts'
import { csvRows, rolesOf, searchAccounts, sortAccounts, tabAccounts, visibleTab, type RoleSight, type TransactorSort, type TransactorTab } from './transactorRows.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

const PageSize = 50

interface Posting {
  mode: PostingMode
  account: TransactorAccount
}

interface Editing {
  kind: ProfileKind
  account: TransactorAccount | null
}

// sight: whether the user may see guests (role 193) and patients (role 133).
export function TransactorsScreen({ sight, hasRole }: { sight: RoleSight; hasRole: (role: number) => boolean }) {
  const accounts = useTransactorAccounts()
  const reloadChanged = usePartialAccountsReload()
  const notifications = useContext(NotificationContext)
  const settings = useContext(SettingsContext)
  const money = (amount: number): string => settings?.formatCurrency(amount) ?? amount.toFixed(2)
  const [tab, setTab] = useState<TransactorTab>('all')
  const [search, setSearch] = useState('')
  const [sort, setSort] = useState<{ field: TransactorSort; ascending: boolean }>({ field: 'name', ascending: true })
  const [posting, setPosting] = useState<Posting | null>(null)
  const [editing, setEditing] = useState<Editing | null>(null)
  const [viewing, setViewing] = useState<number | null>(null)
  const navigate = useNavigate()
  const extrasOf = useAccountExtras()
  const searchInput = useRef<HTMLInputElement>(null)
  useTypeToSearch(searchInput, { value: search, onChange: setSearch })
  const today = new Date()

  const subscribe = notifications?.subscribe
  useEffect(() => subscribe?.('accounts.changed', () => void reloadChanged()), [subscribe, reloadChanged])

  const all = accounts.data ?? []
  const searched = searchAccounts(all, search)
  const openTab = visibleTab(tab, sight)
  const rows = sortAccounts(tabAccounts(searched, openTab), sort.field, sort.ascending, extrasOf)
  const increments = useIncrementalRows(rows.length, `${openTab}|${search}|${sort.field}|${String(sort.ascending)}`, PageSize, 120)
  const viewed = all.find((account) => account.transactorId === viewing) ?? null
  const tabs = [
    { key: 'all', label: 'All' },
    { key: 'customers', label: 'Customers' },
    { key: 'suppliers', label: 'Suppliers' },
    ...(sight.guests ? [{ key: 'guests', label: 'Guests' }] : []),
    ...(sight.patients ? [{ key: 'patients', label: 'Patients' }] : []),
    { key: 'loyalty', label: 'Loyalty' },
  ].map((entry) => ({ ...entry, count: tabAccounts(searched, entry.key as TransactorTab).length }))

  const lastPurchaseText = (transactorId: number): string => {
    const last = extrasOf(transactorId).extras?.lastPurchaseDate
    return last ? `${dayText(last)} (${daysAgoText(last, today)})` : ''
  }

  const columns: DataColumn<TransactorAccount>[] = [
    {
      key: 'name',
      header: 'Name',
      width: '15rem',
      sortable: true,
      render: (account) => (
        <div className="transactor-name">
          <strong><bdi>{account.fullName}</bdi></strong>
          <span className="transactor-roles">
            {rolesOf(account, sight).map((role) => (
              <Badge key={role} tone="neutral">
                {role}
              </Badge>
            ))}
          </span>
          <small><JoinedTexts texts={[account.mobileNo, account.emailAddress, account.customerCode]} /></small>
          <small><JoinedTexts texts={[account.address, account.isLoyal && `${String(account.loyaltyBalance)} points`, lastPurchaseText(account.transactorId), standingText(account)]} /></small>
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
    {
      key: 'coupons',
      header: 'Coupons',
      render: (account) => {
        const coupons = extrasOf(account.transactorId).coupons
        return coupons ? `${String(coupons.usedCount)} used / ${String(coupons.unusedCount)} available` : ''
      },
    },
    { key: 'priceProfile', header: 'Price Profile' },
    { key: 'tax', header: 'Tax', render: (account) => `${account.exemptTax ? 'Exempt' : 'Taxable'}${account.taxNumber ? ` (${account.taxNumber})` : ''}` },
    {
      key: 'birthday',
      header: 'Birthday',
      render: (account) => {
        const age = ageInYears(account.birthday, today)
        return account.birthday === '' ? '' : `${dayText(account.birthday)}${age === null ? '' : ` (${String(age)} yrs)`}`
      },
    },
    { key: 'supplierRepresentative', header: 'Representative' },
    { key: 'lastPurchase', header: 'Last Purchase', sortable: true, render: (account) => lastPurchaseText(account.transactorId) },
    {
      key: 'created',
      header: 'Created',
      sortable: true,
      render: (account) => {
        const extras = extrasOf(account.transactorId).extras
        if (!extras?.createdOn) return ''
        return (
          <>
            <div>
              {dayText(extras.createdOn)} ({accountAgeText(extras.createdOn, today)})
            </div>
            {extras.createdOutlet && <small>{extras.createdOutlet}</small>}
          </>
        )
      },
    },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      className: 'cell-action',
      render: (account) => (
        <Menu trigger={<IconButton size="sm" label={`Actions for ${isolatedText(account.fullName)}`} icon={<MoreHorizontal aria-hidden="true" size={16} />} />}>
          {/* The service's own accounts (ids below 18) take no money postings. */}
          {choosableTransactors([account]).length > 0 && (
            <>
              <MenuItem onSelect={() => { setPosting({ mode: 'ReceiveFrom', account }) }}>Receive From</MenuItem>
              <MenuItem onSelect={() => { setPosting({ mode: 'PayTo', account }) }}>Pay To</MenuItem>
            </>
          )}
          <MenuItem onSelect={() => { setViewing(account.transactorId) }}>View Details</MenuItem>
          {account.isCustomer && (
            <>
              <MenuItem onSelect={() => { navigate(customerReportPath('coupons', account)) }}>View Coupons</MenuItem>
              <MenuItem onSelect={() => { navigate(customerReportPath('loyalty-ledger', account)) }}>Loyalty Ledger</MenuItem>
              <MenuItem onSelect={() => { navigate(ledgerReportPath(account)) }}>Transaction Ledger</MenuItem>
              <MenuItem onSelect={() => { setEditing({ kind: 'customer', account }) }}>Edit Customer</MenuItem>
            </>
          )}
          {account.isSupplier && <MenuItem onSelect={() => { setEditing({ kind: 'supplier', account }) }}>Edit Supplier</MenuItem>}
        </Menu>
      ),
    },
  ]

  return (
    <DataPage className="transactors">
      <DataPage.StickyHeader>
        <DataPage.Title
          title="Transactors"
          actions={
            <>
              <Button icon={<Plus size={16} aria-hidden="true" />} onClick={() => { setEditing({ kind: 'customer', account: null }) }}>
                New customer
              </Button>
              <Button icon={<Plus size={16} aria-hidden="true" />} onClick={() => { setEditing({ kind: 'supplier', account: null }) }}>
                New supplier
              </Button>
              <Button icon={<Download size={16} aria-hidden="true" />} onClick={() => { downloadCsv(`transactors-${isoDate()}.csv`, csvRows(rows, sight, extrasOf)) }}>
                Download CSV
              </Button>
            </>
          }
        />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search by name or phone…" inputRef={searchInput} />
        <DataPage.Tabs tabs={tabs} activeKey={openTab} onChange={(key) => { setTab(key as TransactorTab); }} label="Transactor kind" />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={rows.slice(0, increments.shown)}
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
      <DataPage.ScrollSentinel sentinelRef={increments.endMarker} hasMore={increments.hasMore} />
      {posting && (
        <MoneyDialog
          mode={posting.mode}
          transactors={[posting.account]}
          onClose={() => { setPosting(null); }}
          onSuccess={() => void accounts.refetch()}
        />
      )}
      {editing && <TransactorProfileDialog kind={editing.kind} account={editing.account} onClose={() => { setEditing(null) }} />}
      {viewed && <TransactorDetail account={viewed} sight={sight} hasRole={hasRole} onClose={() => { setViewing(null) }} />}
    </DataPage>
  )
}
