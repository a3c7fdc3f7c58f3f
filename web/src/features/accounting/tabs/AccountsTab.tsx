import { Button } from '../../../kit/Button.tsx'
import { DataPage } from '../../../kit/dataPage/index.ts'
import { Menu, MenuItem } from '../../../kit/Menu.tsx'
import { filterAccounts } from '../accountFilter.ts'
import type { LedgerAccount } from '../accountingService.ts'
import { AccountTypes, isEditableAccount } from '../accountRules.ts'
import type { AccountingTabProps } from './accountingTab.ts'
import { actionsColumn, shownRows, sortable, tableSorting, type TabColumn } from './tabColumns.tsx'

const PostingKinds = ['Transfer', 'Opening balance', 'Adjustment'] as const
const typeName = (typeId: number): string => AccountTypes[typeId] ?? 'Operational'
const isCashOrBank = (account: LedgerAccount): boolean => account.typeId === 1 || account.typeId === 2

function AccountsTable({ catalogue, can, view, accountFilter, openEntry, bankOnly }: AccountingTabProps & { bankOnly: boolean }) {
  const nominalName = (nominalId: number): string => catalogue.nominals.find((nominal) => nominal.nominalId === nominalId)?.description ?? ''
  const accounts = filterAccounts(bankOnly ? catalogue.accounts.filter(isCashOrBank) : catalogue.accounts, accountFilter)
  const columns: TabColumn<LedgerAccount>[] = [
    ...sortable<LedgerAccount>([
      { key: 'description', header: 'Account', render: (row) => <>{row.description} <small>{typeName(row.typeId)}</small></> },
      { key: 'nominalId', header: 'Nominal ledger', render: (row) => nominalName(row.nominalId), sortText: (row) => nominalName(row.nominalId) },
      { key: 'typeId', header: 'Type', render: (row) => typeName(row.typeId), sortText: (row) => typeName(row.typeId) },
    ]),
    actionsColumn((row: LedgerAccount) =>
      can('accounts') && isEditableAccount(row.accountId) ? (
        <Button size="sm" onClick={() => { openEntry('account', { ...row }); }}>
          Edit account
        </Button>
      ) : null,
    ),
  ]
  return <DataPage.Table columns={columns} rows={shownRows(accounts, view, columns)} getRowKey={(row) => row.accountId} {...tableSorting(view)} emptyTitle="No accounts found" />
}

function CreateAccount({ can, openEntry, typeId }: AccountingTabProps & { typeId: number }) {
  if (!can('accounts')) return null
  return (
    <Button variant="primary" onClick={() => { openEntry('account', { typeId }); }}>
      Create account
    </Button>
  )
}

export const ChartOfAccounts = (props: AccountingTabProps) => <AccountsTable {...props} bankOnly={false} />
export const ChartOfAccountsActions = (props: AccountingTabProps) => <CreateAccount {...props} typeId={0} />

export const CashAndBankAccounts = (props: AccountingTabProps) => <AccountsTable {...props} bankOnly />

// A bank account is created as one; the postings between accounts start here too.
export function CashAndBankActions(props: AccountingTabProps) {
  const { catalogue, can, openEntry } = props
  return (
    <>
      <CreateAccount {...props} typeId={2} />
      <Menu trigger={<Button>Add</Button>}>
        {PostingKinds.filter((kind) => kind !== 'Adjustment' || (catalogue.postingEnabled && can('journal'))).map((kind) => (
          <MenuItem key={kind} onSelect={() => { openEntry('posting', { kind }); }}>
            {kind}
          </MenuItem>
        ))}
      </Menu>
    </>
  )
}
