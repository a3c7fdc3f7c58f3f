import { useState } from 'react'
import { MoneyDialog } from '../../shared/transactorAccounts/index.ts'
import { useTransactorAccounts } from './accountQueries.ts'

// The customer-deposit dialog as the sales cart opens it, alone on the page.
export function CustomerDepositJourney() {
  const accounts = useTransactorAccounts()
  const [closedWith, setClosedWith] = useState<string | null>(null)
  if (closedWith !== null) return <p>Deposit dialog closed with {closedWith}</p>
  if (!accounts.data) return <p>Loading accounts…</p>
  return (
    <MoneyDialog
      mode="CustomerDeposit"
      transactors={accounts.data.filter((account) => account.transactorId === 18)}
      onClose={(journalId) => {
        setClosedWith(journalId === undefined ? 'nothing' : String(journalId))
      }}
    />
  )
}
