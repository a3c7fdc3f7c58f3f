import type { TransactorAccount } from '../../shared/transactorAccounts/index.ts'
import { standingText, standingValue } from './accountStanding.ts'

export type TransactorTab = 'all' | 'customers' | 'suppliers' | 'guests' | 'patients' | 'loyalty'
export type TransactorSort = 'name' | 'standing' | 'lastPurchase' | 'created'

export interface RoleSight {
  guests: boolean
  patients: boolean
}

export function rolesOf(account: TransactorAccount, sight: RoleSight): string[] {
  return [
    account.isCustomer && 'Customer',
    account.isSupplier && 'Supplier',
    sight.guests && account.isGuest && 'Guest',
    sight.patients && account.isPatient && 'Patient',
    account.isLoyal && 'Loyalty',
  ].filter((role): role is string => role !== false)
}

const TabTests: Readonly<Record<TransactorTab, (account: TransactorAccount) => boolean>> = {
  all: () => true,
  customers: (account) => account.isCustomer,
  suppliers: (account) => account.isSupplier,
  guests: (account) => account.isGuest,
  patients: (account) => account.isPatient,
  loyalty: (account) => account.isLoyal,
}

// A tab the user may not see falls back to "All".
export const visibleTab = (tab: TransactorTab, sight: RoleSight): TransactorTab =>
  (tab === 'guests' && !sight.guests) || (tab === 'patients' && !sight.patients) ? 'all' : tab

export const tabAccounts = (accounts: readonly TransactorAccount[], tab: TransactorTab): TransactorAccount[] => accounts.filter(TabTests[tab])

export function searchAccounts(accounts: readonly TransactorAccount[], search: string): TransactorAccount[] {
  const needle = search.trim().toLowerCase()
  if (needle === '') return [...accounts]
  return accounts.filter((account) => [account.fullName, account.mobileNo, account.emailAddress, account.customerCode].some((field) => field.toLowerCase().includes(needle)))
}

const dayValue = (value: string | undefined): number | null => {
  const time = value ? Date.parse(value) : Number.NaN
  return Number.isNaN(time) ? null : time
}

// Accounts without the date sorted on stay at the end either way.
export function sortAccounts(accounts: readonly TransactorAccount[], sort: TransactorSort, ascending: boolean, extrasOf: (id: number) => AccountExtras = () => ({})): TransactorAccount[] {
  const direction = ascending ? 1 : -1
  if (sort === 'lastPurchase' || sort === 'created') {
    const key = (account: TransactorAccount) => dayValue(sort === 'created' ? extrasOf(account.transactorId).extras?.createdOn : extrasOf(account.transactorId).extras?.lastPurchaseDate)
    return [...accounts].sort((a, b) => {
      const [left, right] = [key(a), key(b)]
      if (left === null || right === null) return left === right ? 0 : left === null ? 1 : -1
      return direction * (left - right)
    })
  }
  const compare =
    sort === 'standing'
      ? (a: TransactorAccount, b: TransactorAccount) => standingValue(a) - standingValue(b)
      : (a: TransactorAccount, b: TransactorAccount) => a.fullName.localeCompare(b.fullName, undefined, { sensitivity: 'base' })
  return [...accounts].sort((a, b) => direction * compare(a, b))
}

// A partial reload replaces the accounts it returns and appends the new ones.
export function mergeAccounts(current: readonly TransactorAccount[], changed: readonly TransactorAccount[]): TransactorAccount[] {
  const byId = new Map(current.map((account) => [account.transactorId, account]))
  for (const account of changed) byId.set(account.transactorId, account)
  return [...byId.values()]
}

export const CsvHeader = [
  'Name',
  'Roles',
  'Mobile',
  'Email',
  'Account Standing',
  'Credit Limit',
  'Credit Days',
  'Loyalty Balance',
  'Coupons Used',
  'Coupons Available',
  'Price Profile',
  'Tax Status',
  'Tax Number',
  'Birthday',
  'Representative',
  'Last Purchase',
  'Created On',
  'Created Outlet',
] as const

export interface AccountExtras {
  coupons?: { usedCount: number; unusedCount: number }
  extras?: { lastPurchaseDate?: string; createdOn?: string; createdOutlet?: string }
}

export function csvRows(accounts: readonly TransactorAccount[], sight: RoleSight, extrasOf: (id: number) => AccountExtras = () => ({})): unknown[][] {
  return [
    [...CsvHeader],
    ...accounts.map((account) => {
      const { coupons, extras } = extrasOf(account.transactorId)
      return [
        account.fullName,
        rolesOf(account, sight).join('; '),
        account.mobileNo,
        account.emailAddress,
        standingText(account),
        account.creditLimit,
        account.creditDays,
        account.loyaltyBalance,
        coupons?.usedCount ?? '',
        coupons?.unusedCount ?? '',
        account.priceProfile,
        account.exemptTax ? 'Exempt' : 'Taxable',
        account.taxNumber,
        account.birthday,
        account.supplierRepresentative,
        extras?.lastPurchaseDate ?? '',
        extras?.createdOn ?? '',
        extras?.createdOutlet ?? '',
      ]
    }),
  ]
}
