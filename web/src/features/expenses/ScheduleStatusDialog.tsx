import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { Modal } from '../../kit/Modal.tsx'
import type { ScheduleAction } from './scheduleModel.ts'

interface Props {
  action: ScheduleAction
  busy: boolean
  error: string
  onClose: () => void
  onConfirm: (resumeFromMissed: boolean) => void
}

const Asks = {
  suspend: { title: 'Suspend Schedule', message: 'Future runs pause. A "Skipped" log is still created each time a run is due.', confirm: 'Yes, Suspend Schedule' },
  stop: { title: 'Stop Schedule Permanently', message: 'This is permanent: no further runs. The schedule and its logs stay visible.', confirm: 'Yes, Stop Permanently' },
} as const

const ResumeChoices = [
  { fromMissed: true, label: 'Resume from first missed run', detail: 'Catches up from the run that was missed while suspended.' },
  { fromMissed: false, label: 'Skip to next due date', detail: 'Ignores missed runs and starts fresh from the next occurrence.' },
]

// The question asked before a schedule's state changes.
export function ScheduleStatusDialog({ action, busy, error, onClose, onConfirm }: Props) {
  const [fromMissed, setFromMissed] = useState<boolean | null>(null)
  if (action !== 'resume') {
    const ask = Asks[action]
    return <ConfirmDialog open title={ask.title} message={ask.message} confirmLabel={ask.confirm} width="md" loading={busy} error={error || null} onClose={onClose} onConfirm={() => { onConfirm(false) }} />
  }
  return (
    <Modal open role="alertdialog" title="Resume Schedule" width="480px" closable={!busy} onClose={onClose} footer={
      <>
        <Button disabled={busy} onClick={onClose}>Cancel</Button>
        <Button variant="primary" disabled={busy || fromMissed === null} busy={busy} onClick={() => { if (fromMissed !== null) onConfirm(fromMissed) }}>Confirm Resume</Button>
      </>
    }>
      <fieldset className="schedule-resume">
        <legend>How would you like to resume this schedule?</legend>
        {ResumeChoices.map((choice) => (
          <label key={choice.label} className="schedule-resume__choice">
            <input type="radio" name="resume" checked={fromMissed === choice.fromMissed} disabled={busy} onChange={() => { setFromMissed(choice.fromMissed) }} />
            <span>
              <strong>{choice.label}</strong>
              <span className="schedule-resume__detail">{choice.detail}</span>
            </span>
          </label>
        ))}
      </fieldset>
      {error !== '' && <Alert tone="danger">{error}</Alert>}
    </Modal>
  )
}
