import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { EditExpenseDialog } from './EditExpenseDialog.tsx'
import { ExpenseJournalDialog } from './ExpenseJournalDialog.tsx'
import type { ExpenseLookups } from './expenseQueries.ts'
import type { ExpenseCategory, ExpenseJournal } from './expenseService.ts'
import { ConsumableJournalType } from './voucherModel.ts'

interface Props {
  journalId: number
  // A voucher on a schedule or awaiting approval is not edited here.
  editable: boolean
  lookups: ExpenseLookups
  categories: readonly ExpenseCategory[]
  onClose: () => void
}

// A journal, and its edit in its place; the journal shows again once saved.
export function JournalViewer({ journalId, editable, lookups, categories, onClose }: Props) {
  const [editing, setEditing] = useState<ExpenseJournal | null>(null)
  if (editing !== null) return <EditExpenseDialog journal={editing} lookups={lookups} categories={categories} onClose={() => { setEditing(null) }} />
  return (
    <ExpenseJournalDialog
      journalId={journalId}
      onClose={onClose}
      actions={(journal) => editable && journal.typeId !== ConsumableJournalType && <Button variant="primary" onClick={() => { setEditing(journal) }}>Edit</Button>}
    />
  )
}
