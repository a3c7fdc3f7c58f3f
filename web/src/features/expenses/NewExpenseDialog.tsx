import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { z } from 'zod'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { forgetAttemptPlan, keepAttemptPlan, readAttemptPlan, RecordedNoticeText, UnconfirmedNotice, useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { wholeOrCents } from '../../shared/format/formatters.ts'
import { ExpenseHeaderFields } from './ExpenseHeaderFields.tsx'
import { ExpenseLinesEditor } from './ExpenseLinesEditor.tsx'
import { PrepaidCoverageFields } from './PrepaidCoverageFields.tsx'
import { RecurringSection } from './RecurringSection.tsx'
import { useLinkedProducts, type ExpenseLookups } from './expenseQueries.ts'
import { ExpenseService, ExpenseWrites, type CreatedExpense, type ExpenseCategory } from './expenseService.ts'
import { draftRefusal, expenseBody, linesTotal, newDraft, validLines, type EntryKind, type ExpenseDraft } from './expenseForm.ts'
import { todayText } from './period.ts'
import { expenseCategoryKeys, expenseKeys } from './queryKeys.ts'
import { ExpenseWriteDialog } from './ExpenseWriteDialog.tsx'
import { expenseReadBack } from './expenseReadBack.ts'

export const PostFailedText = 'Failed to post expense.'

const DraftPlan = 'expense-draft'
// The page's own form, kept beside the body it made.
const HeldDraft = z.custom<ExpenseDraft>((value) => typeof value === 'object' && value !== null && Array.isArray((value as { lines?: unknown }).lines))

interface Props {
  kind: EntryKind
  lookups: ExpenseLookups
  categories: readonly ExpenseCategory[]
  onClose: () => void
}

// "General Expense" and "Prepaid Expense": one entry, posted once, amortised
// or put on a schedule. The body is written once under its key; after no
// answer it stays, locked, until it is retried or started again.
export function NewExpenseDialog({ kind, lookups, categories, onClose }: Props) {
  const client = useQueryClient()
  const { formatCurrency } = useSettings()
  const money = (amount: number): string => wholeOrCents(amount, formatCurrency)
  const [today] = useState(() => new Date())
  const onlyOutlet = lookups.outlets.length === 1 ? String(lookups.outlets[0].id) : ''
  const scope = `new-${kind}`
  const write = useWrite<Record<string, unknown>, CreatedExpense>({
    endpoint: ExpenseWrites.createExpense,
    kind: 'expense',
    scope,
    send: (body, signal) => ExpenseService.createExpense(body, signal),
    reload: () => Promise.all([client.invalidateQueries({ queryKey: expenseKeys.all }), client.invalidateQueries({ queryKey: expenseCategoryKeys.all })]),
    readBack: expenseReadBack,
  })
  // An entry sent without an answer is shown as it was written, until it is
  // answered or started again; the form it came from is kept beside it.
  const [draft, setDraft] = useState<ExpenseDraft>(() => (write.body === null ? null : readAttemptPlan(DraftPlan, scope, HeldDraft)) ?? newDraft(kind, todayText(today), onlyOutlet))
  const [error, setError] = useState('')
  const [held, setHeld] = useState(false)
  const locked = write.locked
  const { linked, pending: linkedPending } = useLinkedProducts(draft.lines)
  const outletId = draft.outletId === '' && onlyOutlet !== '' ? onlyOutlet : draft.outletId
  const change = (part: Partial<ExpenseDraft>): void => {
    if (!locked) setDraft((current) => ({ ...current, ...part }))
  }

  const settle = (result: WriteResult<CreatedExpense>): void => {
    if (result.kind === 'confirmed' || result.kind === 'refused') forgetAttemptPlan(DraftPlan, scope)
    if (result.kind === 'refused') setError(describeError(result.error, PostFailedText))
    if (result.kind !== 'confirmed') return
    // Found recorded by reading back after no answer: said so once it closes.
    if (result.recorded === true) showToast(RecordedNoticeText, 'success')
    if (result.result.isPendingApproval) setHeld(true)
    else onClose()
  }
  const post = async (): Promise<void> => {
    if (locked || linkedPending) return
    const ready = { ...draft, outletId }
    const refusal = draftRefusal(ready, lookups.outlets.length > 0, linked)
    setError(refusal ?? '')
    if (refusal !== null) return
    const outletName = lookups.outlets.find((outlet) => String(outlet.id) === outletId)?.name ?? ''
    keepAttemptPlan(DraftPlan, scope, ready)
    settle(await write.submit(expenseBody(ready, outletName, today)))
  }
  const close = (): void => {
    write.cancel()
    onClose()
  }

  if (held) {
    return (
      <Modal open onClose={close} title="Submitted for Approval" footer={<Button variant="primary" onClick={close}>Close</Button>}>
        <p>Your expense has been sent to an authorised manager for review. It will be posted once approved.</p>
      </Modal>
    )
  }
  const title = kind === 'prepaid' ? 'New Prepaid Expense' : 'New General Expense'
  return (
    <ExpenseWriteDialog title={title} busy={write.busy} locked={locked || linkedPending} busyText="Posting…" submitText="Post Expense" onClose={close} onSubmit={() => void post()}>
      <ExpenseHeaderFields draft={{ ...draft, outletId }} lookups={lookups} locked={locked} onChange={change} />
      {kind === 'prepaid' && <PrepaidCoverageFields draft={draft} locked={locked} onChange={change} />}
      <ExpenseLinesEditor lines={draft.lines} categories={categories} linked={linked} locked={locked} money={money} onChange={(lines) => { change({ lines }) }} />
      <p className="expense-form__total">
        Total <strong>{money(linesTotal(validLines(draft.lines)))}</strong>
      </p>
      <RecurringSection draft={draft} locked={locked} today={today} onChange={change} />
      {error !== '' && <Alert tone="danger">{error}</Alert>}
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />
    </ExpenseWriteDialog>
  )
}
