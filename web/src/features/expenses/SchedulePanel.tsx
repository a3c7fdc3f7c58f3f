import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { Table } from '../../kit/Table.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { useWrite } from '../../shared/attemptKeys/index.ts'
import { dayText, wholeOrCents } from '../../shared/format/formatters.ts'
import { ReviewPostDialog } from './ReviewPostDialog.tsx'
import { ScheduleStatusDialog } from './ScheduleStatusDialog.tsx'
import { useRecurringSchedules, useScheduleLogs, type ExpenseLookups } from './expenseQueries.ts'
import { ExpenseService, ExpenseWrites, type ExpenseCategory, type ScheduleLog } from './expenseService.ts'
import { expenseKeys, scheduleKeys } from './queryKeys.ts'
import { allowedActions, logDraft, LogStatusNames, PendingLog, ScheduleStatusNames, statusAfter, type ScheduleAction } from './scheduleModel.ts'

export const StatusFailedText = 'Failed to update status.'

interface Props {
  scheduleId: number
  lookups: ExpenseLookups
  categories: readonly ExpenseCategory[]
  onClose: () => void
}

const ActionLabels: Readonly<Record<ScheduleAction, string>> = { suspend: 'Suspend', stop: 'Stop', resume: 'Resume' }
const StatusTones: Readonly<Record<number, 'success' | 'warning' | 'danger'>> = { 0: 'success', 1: 'warning', 2: 'danger' }
const LogTones: Readonly<Record<number, 'success' | 'danger' | 'warning' | 'brand'>> = { 0: 'success', 1: 'danger', 2: 'warning', 3: 'brand' }

// A recurring schedule: its state, what may be done to it, and its runs.
export function SchedulePanel({ scheduleId, lookups, categories, onClose }: Props) {
  const client = useQueryClient()
  const { formatCurrency } = useSettings()
  const money = (amount: number): string => wholeOrCents(amount, formatCurrency)
  const schedules = useRecurringSchedules()
  const logs = useScheduleLogs(scheduleId)
  const [asking, setAsking] = useState<ScheduleAction | null>(null)
  const [error, setError] = useState('')
  const [reviewing, setReviewing] = useState<ScheduleLog | null>(null)
  const write = useWrite<{ status: number; resumeFromMissed: boolean }, unknown>({
    endpoint: ExpenseWrites.setScheduleStatus,
    kind: 'schedule-status',
    scope: String(scheduleId),
    send: (body, signal) => ExpenseService.setScheduleStatus(scheduleId, body, signal),
    reload: () => Promise.all([client.invalidateQueries({ queryKey: scheduleKeys.all }), client.invalidateQueries({ queryKey: expenseKeys.all })]),
    failure: StatusFailedText,
  })
  const schedule = schedules.data?.find((entry) => entry.id === scheduleId)

  const change = async (action: ScheduleAction, resumeFromMissed: boolean): Promise<void> => {
    setError('')
    const outcome = await write.run({ status: statusAfter(action), resumeFromMissed })
    if (outcome.kind === 'done') setAsking(null)
    if (outcome.kind === 'failed') setError(outcome.text)
  }
  const reviewDraft = reviewing === null ? null : logDraft(reviewing.payload, reviewing.runDate)
  if (reviewing !== null && reviewDraft !== null) return <ReviewPostDialog log={reviewing} draft={reviewDraft} lookups={lookups} categories={categories} onClose={() => { setReviewing(null) }} />

  return (
    <Modal open onClose={onClose} width="xl" title={schedule === undefined ? 'Recurring Schedule' : schedule.scheduleName || schedule.name || 'Recurring Schedule'} footer={<Button onClick={onClose}>Close</Button>}>
      {schedules.isPending && <LoadingSpinner message="Loading schedule…" />}
      {schedules.isError && <Alert tone="danger">{describeError(schedules.error, 'Failed to load expense detail.')}</Alert>}
      {schedules.isSuccess && schedule === undefined && <Alert tone="warning">This schedule is no longer listed.</Alert>}
      {schedule !== undefined && (
        <div className="expense-review">
          <dl className="expense-review__fields">
            <div>
              <dt>Status</dt>
              <dd><Badge tone={StatusTones[schedule.status] ?? 'brand'}>{ScheduleStatusNames[schedule.status] ?? `Status ${String(schedule.status)}`}</Badge></dd>
            </div>
            <div><dt>Frequency</dt><dd>{schedule.frequencyLabel}</dd></div>
            <div><dt>Created By</dt><dd><bdi>{schedule.createdBy || schedule.enteredBy}</bdi></dd></div>
            <div><dt>Next Run</dt><dd>{schedule.status === 2 ? '—' : dayText(schedule.nextRunDate)}</dd></div>
            <div><dt>Paid To</dt><dd><bdi>{schedule.transactor}</bdi></dd></div>
            <div><dt>Amount</dt><dd>{money(schedule.totalAmount)}</dd></div>
          </dl>
          {allowedActions(schedule.status).length > 0 && (
            <div className="expense-review__actions">
              {allowedActions(schedule.status).map((action) => (
                <Button key={action} variant={action === 'stop' ? 'danger' : action === 'resume' ? 'primary' : 'secondary'} onClick={() => { setError(''); setAsking(action) }}>
                  {ActionLabels[action]}
                </Button>
              ))}
            </div>
          )}
          {error !== '' && asking === null && <Alert tone="danger">{error}</Alert>}
          <h3 className="schedule-logs__title">Execution log</h3>
          {logs.isPending && <LoadingSpinner message="Loading logs…" />}
          {logs.isError && <Alert tone="danger">{describeError(logs.error, 'Failed to load expense detail.')}</Alert>}
          {logs.isSuccess && logs.data.length === 0 && <p className="consumable-search__note">No logs yet. Logs appear after each scheduled run.</p>}
          {logs.isSuccess && logs.data.length > 0 && (
            <Table className="expense-lines">
              <thead>
                <tr><th>Run date</th><th>Receipt</th><th className="num">Amount</th><th>Status</th><th><span className="kit-visually-hidden">Action</span></th></tr>
              </thead>
              <tbody>
                {logs.data.map((log) => (
                  <tr key={log.id}>
                    <td>{dayText(log.runDate)}</td>
                    <td><bdi>{log.receiptNo}</bdi></td>
                    <td className="num">{money(log.amount)}</td>
                    <td><Badge tone={LogTones[log.status] ?? 'brand'}>{LogStatusNames[log.status] ?? `Status ${String(log.status)}`}</Badge></td>
                    <td>
                      {log.status === PendingLog && (
                        logDraft(log.payload, log.runDate) === null
                          ? <span className="consumable-search__note">{'Failed to load expense detail.'}</span>
                          : <Button size="sm" variant="primary" onClick={() => { setReviewing(log) }}>Review & Post</Button>
                      )}
                    </td>
                  </tr>
                ))}
              </tbody>
            </Table>
          )}
        </div>
      )}
      {asking !== null && <ScheduleStatusDialog action={asking} busy={write.busy} error={error} onClose={() => { setAsking(null); setError('') }} onConfirm={(fromMissed) => void change(asking, fromMissed)} />}
    </Modal>
  )
}
