import { useState } from 'react'
import { useNavigate } from 'react-router-dom'
import { useQueryClient } from '@tanstack/react-query'
import { describeError } from '../../../platform/api/describeError.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { payrollRunKeys } from '../queryKeys.ts'
import type { PayrollRun } from './runReaders.ts'
import { generatedOnce } from './generatedRun.ts'
import { RunService, type RunOptions } from './runService.ts'
import { runPath } from './runPaths.ts'

const thisMonth = (today = new Date()): string => `${String(today.getFullYear())}-${String(today.getMonth() + 1).padStart(2, '0')}`

const Switches = [
  { field: 'calculateTax', label: 'Tax' },
  { field: 'calculatePension', label: 'Pension' },
  { field: 'calculateAttendance', label: 'Attendance, lateness and overtime' },
] as const

// Preview a month's payroll, then generate it; any change discards the preview.
export function GenerateRunDialog({ onClose }: { onClose: () => void }) {
  const navigate = useNavigate()
  const client = useQueryClient()
  const { formatCurrency } = useSettings()
  const [month, setMonth] = useState(thisMonth())
  const [flags, setFlags] = useState({ calculateTax: true, calculatePension: true, calculateAttendance: true })
  const [replace, setReplace] = useState(false)
  const [preview, setPreview] = useState<PayrollRun | null>(null)
  const [busy, setBusy] = useState(false)
  const [failure, setFailure] = useState<string | null>(null)
  const options: RunOptions = { valueDate: `${month}-01`, ...flags }

  const act = async (work: () => Promise<void>, fallback: string): Promise<void> => {
    if (busy) return
    setBusy(true)
    setFailure(null)
    try {
      await work()
    } catch (error) {
      setFailure(describeError(error, fallback))
    } finally {
      setBusy(false)
    }
  }
  const previewRun = () => act(async () => { setPreview(await RunService.preview(options)) }, 'Unable to preview payroll. Check payroll staff and configuration.')
  const generate = () =>
    act(async () => {
      const payrollId = await generatedOnce(options, replace)
      showToast(replace ? 'Pending payroll regenerated' : 'Payroll generated', 'success')
      void client.invalidateQueries({ queryKey: payrollRunKeys.all })
      onClose()
      navigate(runPath(payrollId))
    }, 'Unable to generate payroll. If this month already has a pending run, select the replace option.')

  return (
    <Modal
      open
      onClose={onClose}
      closable={!busy}
      title="Generate payroll"
      footer={
        <>
          <Button disabled={busy} onClick={onClose}>Cancel</Button>
          <Button disabled={busy || month === ''} busy={busy && preview === null} onClick={() => void previewRun()}>Preview</Button>
          {preview && <Button variant="primary" disabled={busy} busy={busy} onClick={() => void generate()}>Generate payroll</Button>}
        </>
      }
    >
      <div className="payroll-form">
        {failure && <Alert>{failure}</Alert>}
        <TextField label="Month" type="month" value={month} onChange={(event) => { setMonth(event.target.value); setPreview(null) }} />
        {Switches.map(({ field, label }) => (
          <Checkbox key={field} className="payroll-switch" role="switch" label={label} checked={flags[field]} onChange={(event) => { setFlags({ ...flags, [field]: event.target.checked }); setPreview(null) }} />
        ))}
        {preview && (
          <>
            <dl className="payroll-totals" aria-label="Preview">
              <div><dt>Staff</dt><dd>{preview.staffCount}</dd></div>
              <div><dt>Earnings</dt><dd>{formatCurrency(preview.totalAllowance)}</dd></div>
              <div><dt>Deductions</dt><dd>{formatCurrency(preview.totalDeduction)}</dd></div>
              <div><dt>Net pay</dt><dd>{formatCurrency(preview.netPay)}</dd></div>
            </dl>
            <Checkbox className="payroll-switch" label="Replace an existing pending payroll for this month" checked={replace} onChange={(event) => { setReplace(event.target.checked) }} />
          </>
        )}
      </div>
    </Modal>
  )
}
