import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Field, Input, Select } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { acceptOf } from '../../../platform/files/fileCheck.ts'
import { AttendanceFile, attendanceFileProblem, DeviceLayouts, importedText } from '../attendanceRules.ts'
import { AttendanceService } from '../attendanceService.ts'
import { attendanceDayKeys, attendanceLogKeys } from '../queryKeys.ts'
import { useDialogSave } from '../useDialogSave.ts'

// Sends one device file's whole text; the service reads the layout and skips
// entries it already holds.
export function ImportLogsDialog({ onClose }: { onClose: () => void }) {
  const client = useQueryClient()
  const { busy, error, setError, save } = useDialogSave(onClose)
  const [device, setDevice] = useState(0)
  const [file, setFile] = useState<File | null>(null)

  const submit = async (): Promise<void> => {
    const problem = await attendanceFileProblem(file)
    setError(problem)
    if (problem !== null || file === null) return
    await save({
      run: async () => AttendanceService.importLogs({ device, content: await file.text() }),
      reload: () => Promise.all([client.invalidateQueries({ queryKey: attendanceLogKeys.all }), client.invalidateQueries({ queryKey: attendanceDayKeys.all })]),
      success: importedText,
      failure: 'Unable to import the attendance file',
    })
  }

  return (
    <FormDialog open title="Import logs" onClose={onClose} onSubmit={() => void submit()} busy={busy} error={error} submitLabel="Import" busyLabel="Importing…">
      <p className="attendance-note">Entries whose staff member and time already exist are skipped.</p>
      <Field label="Device">
        {({ id }) => (
          <Select id={id} value={device} onChange={(event) => { setDevice(Number(event.target.value)) }}>
            {DeviceLayouts.map((name, layout) => (
              <option key={name} value={layout}>{name}</option>
            ))}
          </Select>
        )}
      </Field>
      <Field label="Tab-delimited attendance file">
        {({ id }) => <Input id={id} type="file" accept={acceptOf(AttendanceFile)} onChange={(event) => { setFile(event.target.files?.[0] ?? null); setError(null) }} />}
      </Field>
    </FormDialog>
  )
}
