import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { Field, Input, Select, TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { downloadBlob } from '../../platform/export/csv.ts'
import { dayText } from '../../shared/format/formatters.ts'
import { localToday, TransactorAccountService } from '../../shared/transactorAccounts/index.ts'
import { ProfileOptionsSchema } from '../../shared/transactorAccounts/transactorReaders.ts'
import { useDialogAction } from './dialogAction.ts'
import { documentName, documentProblem, emptyProfile, profileBody, profileFormProblem, type ExtensionKind, type ProfileForm } from './extensionProfiles.ts'
import { AccountQueries } from './accountQueries.ts'
import { extensionProfileKeys } from './queryKeys.ts'

type Options = ReturnType<typeof ProfileOptionsSchema.parse>
type OptionList = 'idTypes' | 'genders' | 'maritalStatuses' | 'bloodGroups' | 'genotypes'

const Titles: Record<ExtensionKind, string> = { guest: 'Guest information', patient: 'Patient information' }

interface Shown {
  label: string
  name: string
  list?: OptionList
  date?: boolean
}

const Shown: Record<ExtensionKind, Shown[]> = {
  guest: [
    { label: 'ID type', name: 'idTypeId', list: 'idTypes' },
    { label: 'ID number', name: 'idNo' },
    { label: 'Issue date', name: 'issueDate', date: true },
    { label: 'Expiry date', name: 'expiryDate', date: true },
    { label: 'Licence plate', name: 'licencePlate' },
    { label: 'Nationality', name: 'nationality' },
    { label: 'Gender', name: 'genderId', list: 'genders' },
  ],
  patient: [
    { label: 'Date of birth', name: 'birthDate', date: true },
    { label: 'Gender', name: 'genderId', list: 'genders' },
    { label: 'Marital status', name: 'maritalId', list: 'maritalStatuses' },
    { label: 'Blood group', name: 'bloodGroupId', list: 'bloodGroups' },
    { label: 'Genotype', name: 'genotypeId', list: 'genotypes' },
    { label: 'Insurance', name: 'insurance' },
    { label: 'Next of kin', name: 'nextOfKinName' },
    { label: 'Next of kin phone', name: 'nextOfKinPhone' },
    { label: 'Next of kin relationship', name: 'nextOfKinRelationship' },
  ],
}

const shownValue = (field: Shown, form: ProfileForm, options: Options | undefined): string => {
  const value = form[field.name] ?? ''
  if (value === '') return 'Not provided'
  if (field.list) return options?.[field.list].find((option) => String(option.id) === value)?.description ?? 'Not specified'
  return field.date ? dayText(value) : value
}

// A customer's guest (hotel) or patient (clinic) profile: shown, edited, removed.
export function ExtensionProfileCard({ transactorId, kind }: { transactorId: number; kind: ExtensionKind }) {
  const client = useQueryClient()
  const key = extensionProfileKeys.detail({ transactorId, kind })
  const options = useQuery(AccountQueries.profileOptions())
  const profile = useQuery(AccountQueries.extensionProfile(transactorId, kind))
  const [editing, setEditing] = useState(false)
  const [removing, setRemoving] = useState(false)
  const [note, setNote] = useState<string | null>(null)
  const remove = useDialogAction(() => { setRemoving(false) })
  const download = useSingleFlight()
  const fileName = profile.data?.idFileName ?? ''

  const removeProfile = () =>
    remove.run({
      run: () => TransactorAccountService.removeExtensionProfile(transactorId, kind),
      reload: () => client.invalidateQueries({ queryKey: key }),
      success: () => `The ${kind} profile was removed.`,
      failure: `Unable to remove ${kind} profile.`,
    })
  const downloadDocument = async () => {
    const outcome = await download.start({ run: () => TransactorAccountService.getGuestDocument(transactorId), success: () => '', failure: 'The document could not be downloaded.' }, { quiet: true })
    if (outcome.kind === 'failed') setNote(outcome.message)
    if (outcome.kind === 'done') downloadBlob(documentName(fileName), outcome.result, outcome.result.type)
  }

  return (
    <Card
      title={Titles[kind]}
      actions={
        profile.isSuccess && (
          <>
            <Button size="sm" onClick={() => { setEditing(true) }} disabled={!options.isSuccess}>
              {profile.data ? 'Edit' : `Add ${kind} profile`}
            </Button>
            {profile.data && (
              <Button size="sm" variant="danger" onClick={() => { setRemoving(true) }}>
                Remove
              </Button>
            )}
          </>
        )
      }
    >
      {profile.isError || options.isError ? (
        <Alert tone="danger">Unable to load {kind} profile.</Alert>
      ) : profile.data === null ? (
        <p className="transactor-detail__note">No {kind} profile yet.</p>
      ) : profile.data ? (
        <dl className="transactor-detail__facts">
          {Shown[kind].map((field) => (
            <div key={field.name}>
              <dt>{field.label}</dt>
              <dd>{shownValue(field, profile.data ?? {}, options.data)}</dd>
            </div>
          ))}
        </dl>
      ) : (
        <p className="transactor-detail__note">Loading…</p>
      )}
      {kind === 'guest' && fileName !== '' && (
        <div className="transactor-detail__actions">
          <Button size="sm" busy={download.busy} onClick={() => void downloadDocument()}>
            Download document
          </Button>
        </div>
      )}
      {note && <Alert tone="danger">{note}</Alert>}
      {editing && options.data && (
        <ExtensionProfileDialog
          transactorId={transactorId}
          kind={kind}
          stored={profile.data ?? null}
          options={options.data}
          onClose={() => { setEditing(false) }}
          onSaved={() => client.invalidateQueries({ queryKey: key })}
        />
      )}
      <ConfirmDialog
        open={removing}
        onClose={() => { setRemoving(false) }}
        onConfirm={() => void removeProfile()}
        title={`Remove ${kind} profile`}
        message={`Remove this ${kind} profile? The customer record will remain.`}
        confirmLabel="Remove"
        variant="danger"
        loading={remove.busy}
        error={remove.error}
      />
    </Card>
  )
}

interface DialogProps {
  transactorId: number
  kind: ExtensionKind
  stored: ProfileForm | null
  options: Options
  onClose: () => void
  onSaved: () => Promise<unknown>
}

function ExtensionProfileDialog({ transactorId, kind, stored, options, onClose, onSaved }: DialogProps) {
  const [form, setForm] = useState<ProfileForm>(() => ({ ...emptyProfile(kind), ...stored }))
  const [file, setFile] = useState<File | null>(null)
  const saving = useDialogAction(onClose)
  const set = (name: string, value: string) => { setForm((current) => ({ ...current, [name]: value })) }

  const save = async () => {
    const problem = documentProblem(file) ?? profileFormProblem(kind, form, options.idTypes.map((option) => option.id), localToday())
    saving.setError(problem)
    if (problem) return
    await saving.run({
      // The file goes first; the profile keeps the name the service gave it.
      run: async () => {
        const idFileName = kind === 'guest' && file ? await TransactorAccountService.uploadGuestId(transactorId, file) : form.idFileName
        return TransactorAccountService.saveExtensionProfile(transactorId, kind, profileBody(kind, { ...form, ...(kind === 'guest' ? { idFileName: idFileName ?? '' } : {}) }))
      },
      reload: onSaved,
      success: () => `The ${kind} profile was saved.`,
      failure: `Unable to save ${kind} profile.`,
    })
  }

  return (
    <FormDialog open onClose={onClose} title={Titles[kind]} onSubmit={() => void save()} busy={saving.busy} error={saving.error} width="lg">
      {Shown[kind].map((field) =>
        field.list ? (
          <Field key={field.name} label={field.label}>
            {({ id }) => (
              <Select id={id} value={form[field.name] ?? ''} onChange={(event) => { set(field.name, event.target.value) }}>
                <option value="">Not specified</option>
                {options[field.list ?? 'genders'].map((option) => (
                  <option key={option.id} value={option.id}>
                    {option.description}
                  </option>
                ))}
              </Select>
            )}
          </Field>
        ) : (
          <TextField key={field.name} label={field.label} type={field.date ? 'date' : 'text'} value={form[field.name] ?? ''} onChange={(event) => { set(field.name, event.target.value) }} />
        ),
      )}
      {kind === 'guest' && (
        <Field label="Identification document" help="JPG, PNG or PDF, smaller than 5 MB.">
          {({ id }) => <Input id={id} type="file" accept=".jpg,.jpeg,.png,.pdf,image/jpeg,image/png,application/pdf" onChange={(event) => { setFile(event.target.files?.item(0) ?? null) }} />}
        </Field>
      )}
    </FormDialog>
  )
}
