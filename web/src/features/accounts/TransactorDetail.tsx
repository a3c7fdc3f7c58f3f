import { useContext, useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { SettingsContext } from '../../platform/settings/useSettings.ts'
import { dayText } from '../../shared/format/formatters.ts'
import type { TransactorAccount } from '../../shared/transactorAccounts/index.ts'
import { AccountQueries } from './accountQueries.ts'
import { ExtensionProfileCard } from './ExtensionProfileCard.tsx'
import { pointsText, reportTabsFor } from './reportKinds.ts'
import { SupplierProductsDialog } from './SupplierProductsDialog.tsx'
import type { RoleSight } from './transactorRows.ts'
import { TransactorReports } from './TransactorReports.tsx'

interface Props {
  account: TransactorAccount
  sight: RoleSight
  hasRole: (role: number) => boolean
  onClose: () => void
}

const orMissing = (value: string): string => (value.trim() === '' ? 'Not provided' : value)

function Facts({ facts }: { facts: readonly [string, string][] }) {
  return (
    <dl className="transactor-detail__facts">
      {facts.map(([term, value]) => (
        <div key={term}>
          <dt>{term}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  )
}

// One transactor: its figures, profiles, supplied products and reports.
export function TransactorDetail({ account, sight, hasRole, onClose }: Props) {
  const settings = useContext(SettingsContext)
  const money = (amount: number): string => settings?.formatCurrency(amount) ?? amount.toFixed(2)
  const pointValue = Number(settings?.config.loyaltyPointValue) || 0
  const options = useQuery(AccountQueries.customerOptions(account.transactorId, account.isCustomer))
  const [managing, setManaging] = useState(false)
  const tagNames = (options.data?.tags ?? [])
    .flatMap((tag) => tag.items.filter((item) => options.data?.chosenItemIds.includes(item.id)).map((item) => `${tag.description}: ${item.description}`))
    .join(', ')
  const customerFacts: [string, string][] = [
    ['Type', account.isCustomer ? 'Customer' : 'Supplier'],
    ['Code', orMissing(account.customerCode)],
    ['Address', orMissing(account.address)],
    ['E-mail', orMissing(account.emailAddress)],
    ['Birthday', account.birthday === '' ? 'Not provided' : dayText(account.birthday)],
    ['Credit terms', `${money(account.creditLimit)} / ${String(account.creditDays)} days`],
    ['Tax', account.exemptTax ? 'Exempt' : 'Taxable'],
    ['Tax number', orMissing(account.taxNumber)],
    ['Price profile', account.priceProfile === '' ? 'Not specified' : account.priceProfile],
    ['Loyalty balance', `${pointsText(account.loyaltyBalance, pointValue)} points`],
    ['Tags', tagNames === '' ? 'Not specified' : tagNames],
  ]
  const supplierFacts: [string, string][] = [
    ['Type', 'Supplier'],
    ['Address', orMissing(account.address)],
    ['E-mail', orMissing(account.emailAddress)],
    ['Representative', orMissing(account.supplierRepresentative)],
  ]

  return (
    <Modal open onClose={onClose} title={account.fullName} width="full">
      <div className="transactor-detail">
        <p className="transactor-detail__phone">{orMissing(account.mobileNo)}</p>
        <div className="transactor-detail__figures">
          {(
            [
              ['Balance', account.balance],
              ['Receivable', account.receivable],
              ['Payable', account.payable],
            ] as const
          ).map(([label, value]) => (
            <Card key={label} title={label} level={3}>
              <strong>{money(value)}</strong>
            </Card>
          ))}
        </div>
        {account.isCustomer ? (
          <Card title="Customer information" level={3}>
            <Facts facts={customerFacts} />
          </Card>
        ) : null}
        {account.isSupplier && (
          <Card title="Supplier information" level={3}>
            <Facts facts={supplierFacts} />
          </Card>
        )}
        {account.isCustomer && sight.guests && <ExtensionProfileCard transactorId={account.transactorId} kind="guest" />}
        {account.isCustomer && sight.patients && <ExtensionProfileCard transactorId={account.transactorId} kind="patient" />}
        {account.isSupplier && (
          <Card
            title="Supplier products"
            level={3}
            actions={
              <Button size="sm" onClick={() => { setManaging(true) }}>
                Manage products
              </Button>
            }
          >
            <p className="transactor-detail__note">The catalogue products this supplier supplies.</p>
          </Card>
        )}
        <Card title="Reports" level={3}>
          <TransactorReports transactorId={account.transactorId} tabs={reportTabsFor(account.isCustomer, hasRole)} />
        </Card>
      </div>
      {managing && <SupplierProductsDialog supplierId={account.transactorId} name={account.fullName} onClose={() => { setManaging(false) }} />}
    </Modal>
  )
}
