import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { wholeOrCents } from '../../shared/format/formatters.ts'
import { AmortisationPlanSection } from './AmortisationPlanSection.tsx'
import { EditExpenseDialog } from './EditExpenseDialog.tsx'
import { ExpenseJournalDialog } from './ExpenseJournalDialog.tsx'
import type { ExpenseLookups } from './expenseQueries.ts'
import type { ExpenseCategory, ExpenseJournal } from './expenseService.ts'
import { ConsumableJournalType, PrepaidJournalType } from './voucherModel.ts'

interface Props {
  journalId: number
  // A voucher on a schedule or awaiting approval is not edited here.
  editable: boolean
  lookups: ExpenseLookups
  categories: readonly ExpenseCategory[]
  onClose: () => void
}

// A journal with, for a prepaid expense, its amortisation plan; its edit
// shows in its place, and the journal again once saved.
export function JournalViewer({ journalId, editable, lookups, categories, onClose }: Props) {
  const { formatCurrency } = useSettings()
  const [editing, setEditing] = useState<ExpenseJournal | null>(null)
  if (editing !== null) return <EditExpenseDialog journal={editing} lookups={lookups} categories={categories} onClose={() => { setEditing(null) }} />
  return (
    <ExpenseJournalDialog
      journalId={journalId}
      onClose={onClose}
      extra={(journal) => journal.typeId === PrepaidJournalType && <AmortisationPlanSection journalId={journal.journalId} money={(amount) => wholeOrCents(amount, formatCurrency)} />}
      actions={(journal) => editable && journal.typeId !== ConsumableJournalType && <Button variant="primary" onClick={() => { setEditing(journal) }}>Edit</Button>}
    />
  )
}
