import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { UnconfirmedNotice, useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { wholeOrCents } from '../../shared/format/formatters.ts'
import { ExpenseHeaderFields } from './ExpenseHeaderFields.tsx'
import { ExpenseLinesEditor } from './ExpenseLinesEditor.tsx'
import { useLinkedProducts, type ExpenseLookups } from './expenseQueries.ts'
import { ExpenseService, ExpenseWrites, type ExpenseCategory, type ScheduleLog } from './expenseService.ts'
import { draftRefusal, linesTotal, postLogBody, validLines, type ExpenseDraft } from './expenseForm.ts'
import { PostFailedText } from './NewExpenseDialog.tsx'
import { expenseCategoryKeys, expenseKeys, scheduleKeys } from './queryKeys.ts'
import { ExpenseWriteDialog } from './ExpenseWriteDialog.tsx'

interface Props {
  log: ScheduleLog
  draft: ExpenseDraft
  lookups: ExpenseLookups
  categories: readonly ExpenseCategory[]
  onClose: () => void
}

// "Review & Post": a scheduled run the service left pending, checked and
// posted on the day it fell due, once under its key.
export function ReviewPostDialog({ log, draft: initial, lookups, categories, onClose }: Props) {
  const client = useQueryClient()
  const { formatCurrency } = useSettings()
  const money = (amount: number): string => wholeOrCents(amount, formatCurrency)
  const [draft, setDraft] = useState(initial)
  const [error, setError] = useState('')
  const write = useWrite<Record<string, unknown>, unknown>({
    endpoint: ExpenseWrites.postScheduleLog,
    kind: 'schedule-log-post',
    scope: String(log.id),
    send: (body, signal) => ExpenseService.postScheduleLog(log.id, body, signal),
    reload: () => Promise.all([client.invalidateQueries({ queryKey: scheduleKeys.all }), client.invalidateQueries({ queryKey: expenseKeys.all }), client.invalidateQueries({ queryKey: expenseCategoryKeys.all })]),
  })
  const locked = write.locked
  const { linked, pending: linkedPending } = useLinkedProducts(draft.lines)
  const change = (part: Partial<ExpenseDraft>): void => {
    if (!locked) setDraft((current) => ({ ...current, ...part, date: current.date }))
  }
  const settle = (result: WriteResult<unknown>): void => {
    if (result.kind === 'refused') setError(describeError(result.error, PostFailedText))
    if (result.kind === 'confirmed') onClose()
  }
  const post = async (): Promise<void> => {
    if (locked || linkedPending) return
    const refusal = draftRefusal(draft, lookups.outlets.length > 0, linked)
    setError(refusal ?? '')
    if (refusal === null) settle(await write.submit(postLogBody(draft)))
  }
  const close = (): void => {
    write.cancel()
    onClose()
  }
  return (
    <ExpenseWriteDialog title="Review & Post" busy={write.busy} locked={locked || linkedPending} busyText="Posting…" submitText="Post Expense" onClose={close} onSubmit={() => void post()}>
      <ExpenseHeaderFields draft={draft} lookups={lookups} locked={locked} dateReadOnly onChange={change} />
      <ExpenseLinesEditor lines={draft.lines} categories={categories} linked={linked} locked={locked} money={money} onChange={(lines) => { change({ lines }) }} />
      <p className="expense-form__total">
        Total <strong>{money(linesTotal(validLines(draft.lines)))}</strong>
      </p>
      {error !== '' && <Alert tone="danger">{error}</Alert>}
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />
    </ExpenseWriteDialog>
  )
}
