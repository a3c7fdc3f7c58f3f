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

// The file's name is held beside its text, never sent: a browser cannot put a
// file back into a file field, so a held import shows which file it holds.
type HeldImport = ImportBody & { fileName: string }

// Sends one device file's whole text; the service reads the layout and skips
// entries it already holds. While a file is held, its name stands in the file
// field, so no other file is picked for a retry.
export function ImportLogsDialog({ onClose }: { onClose: () => void }) {
  const client = useQueryClient()
  const sent = useRecordWrite<HeldImport, { imported: number; duplicatesSkipped: number }>({
    endpoint: AttendanceWrites.importLogs,
    kind: 'attendance-import',
    scope: 'import',
    send: ({ device, content, idempotencyKey }, signal) => {
      const body = { device, content, idempotencyKey }
      return AttendanceService.importLogs(body, signal)
    },
    readBack: importReadBack,
    reload: () => Promise.all([client.invalidateQueries({ queryKey: attendanceLogKeys.all }), client.invalidateQueries({ queryKey: attendanceDayKeys.all })]),
    success: importedText,
    failure: 'Unable to import the attendance file',
    onDone: onClose,
  })
  const { form: { device }, set } = useHeldForm<{ device: number }, HeldImport>(sent.write, { device: 0 }, (held) => ({ device: held.device }))
  const [file, setFile] = useState<File | null>(null)
  const held = sent.write.body
  const [problem, setProblem] = useState<string | null>(null)

  const submit = async (): Promise<void> => {
    const refused = await attendanceFileProblem(file)
    setProblem(refused)
    if (refused !== null || file === null) return
    await sent.submit({ device, content: await file.text(), fileName: file.name })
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
          {({ id }) => (
            <>
              {held !== null && <Input id={id} value={held.fileName} readOnly />}
              <Input id={held === null ? id : undefined} hidden={held !== null} type="file" accept={acceptOf(AttendanceFile)} onChange={(event) => { setFile(event.target.files?.[0] ?? null); setProblem(null) }} />
            </>
          )}
        </Field>
      </HeldFields>
    </FormDialog>
  )
}
