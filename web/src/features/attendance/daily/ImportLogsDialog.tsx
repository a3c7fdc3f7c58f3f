import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Field, Input, Select } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { acceptOf } from '../../../platform/files/fileCheck.ts'
import { AttendanceFile, attendanceFileProblem, DeviceLayouts, importedText } from '../attendanceRules.ts'
import { HeldFields } from '../../../shared/humanResources/HeldFields.tsx'
import { useHeldForm } from '../../../shared/humanResources/useHeldForm.ts'
import { useRecordWrite } from '../../../shared/humanResources/useRecordWrite.ts'
import { AttendanceService, AttendanceWrites, type ImportBody } from '../attendanceService.ts'
import { attendanceDayKeys, attendanceLogKeys } from '../queryKeys.ts'
import { importReadBack } from './importReadBack.ts'

// Sends one device file's whole text; the service reads the layout and skips
// entries it already holds. A file held unanswered is kept as its text, so the
// file field stays empty while its layout shows.
export function ImportLogsDialog({ onClose }: { onClose: () => void }) {
  const client = useQueryClient()
  const sent = useRecordWrite<ImportBody, { imported: number; duplicatesSkipped: number }>({
    endpoint: AttendanceWrites.importLogs,
    kind: 'attendance-import',
    scope: 'import',
    send: (body, signal) => AttendanceService.importLogs(body, signal),
    readBack: importReadBack,
    reload: () => Promise.all([client.invalidateQueries({ queryKey: attendanceLogKeys.all }), client.invalidateQueries({ queryKey: attendanceDayKeys.all })]),
    success: importedText,
    failure: 'Unable to import the attendance file',
    onDone: onClose,
  })
  const { form: { device }, set } = useHeldForm<{ device: number }, ImportBody>(sent.write, { device: 0 }, (held) => ({ device: held.device }))
  const [file, setFile] = useState<File | null>(null)
  const [problem, setProblem] = useState<string | null>(null)

  const submit = async (): Promise<void> => {
    const refused = await attendanceFileProblem(file)
    setProblem(refused)
    if (refused !== null || file === null) return
    await sent.submit({ device, content: await file.text() })
  }

  return (
    <FormDialog open title="Import logs" onClose={() => { sent.close(onClose) }} onSubmit={() => void submit()} busy={sent.write.busy} error={problem ?? sent.error} submitLabel="Import" busyLabel="Importing…">
      <p className="attendance-note">Entries whose staff member and time already exist are skipped.</p>
      <HeldFields write={sent.write} onRetry={sent.retry}>
        <Field label="Device">
          {({ id }) => (
            <Select id={id} value={device} onChange={(event) => { set({ device: Number(event.target.value) }) }}>
              {DeviceLayouts.map((name, layout) => (
                <option key={name} value={layout}>{name}</option>
              ))}
            </Select>
          )}
        </Field>
        <Field label="Tab-delimited attendance file">
          {({ id }) => <Input id={id} type="file" accept={acceptOf(AttendanceFile)} onChange={(event) => { setFile(event.target.files?.[0] ?? null); setProblem(null) }} />}
        </Field>
      </HeldFields>
    </FormDialog>
  )
}
