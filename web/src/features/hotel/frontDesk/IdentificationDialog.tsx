import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Field, Select, TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { localToday, TransactorAccountService } from '../../../shared/transactorAccounts/index.ts'
import { FrontDeskQueries } from './frontDeskQueries.ts'
import { emptyIdentification, identificationBody, identificationOf, identificationProblem, type IdentificationForm } from './identification.ts'

const LoadText = 'Unable to load the guest’s identification. Close and try again.'
const SaveText = 'The identification was not saved. Try again.'

interface Props {
  guestId: number
  guestName: string
  onClose: () => void
  onSaved: () => void
}

// Adds or updates the allocated guest's identification; the rest of the
// stored guest profile goes back unchanged.
export function IdentificationDialog({ guestId, guestName, onClose, onSaved }: Props) {
  const loaded = useQuery(FrontDeskQueries.guestIdentification(guestId))
  const [edited, setEdited] = useState<IdentificationForm | null>(null)
  const [error, setError] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const form = edited ?? (loaded.data ? identificationOf(loaded.data.profile) : emptyIdentification)
  const change = (name: keyof IdentificationForm) => (event: { target: { value: string } }) => {
    setEdited({ ...form, [name]: event.target.value })
  }

  const save = async (): Promise<void> => {
    if (!loaded.data) return
    const problem = identificationProblem(form, loaded.data.idTypes.map((type) => type.id), localToday())
    if (problem !== null) {
      setError(problem)
      return
    }
    setBusy(true)
    setError(null)
    try {
      await TransactorAccountService.saveExtensionProfile(guestId, 'guest', identificationBody(loaded.data.profile, form))
      onSaved()
    } catch (failure) {
      setError(describeError(failure, SaveText))
    } finally {
      setBusy(false)
    }
  }

  return (
    <FormDialog
      open
      onClose={onClose}
      title={<>Guest identification — <bdi>{guestName}</bdi></>}
      onSubmit={() => void save()}
      busy={busy}
      error={loaded.isError ? LoadText : error}
      submitLabel="Save identification"
      busyLabel="Saving…"
      submitDisabled={!loaded.isSuccess}
    >
      {loaded.isPending && <p role="status">Loading identification…</p>}
      {loaded.isSuccess && (
        <>
          <Field label="ID type">
            {({ id, describedBy }) => (
              <Select id={id} aria-describedby={describedBy} value={form.idTypeId} onChange={change('idTypeId')}>
                <option value="">Choose an ID type</option>
                {loaded.data.idTypes.map((type) => (
                  <option key={type.id} value={String(type.id)}>
                    {type.description}
                  </option>
                ))}
              </Select>
            )}
          </Field>
          <TextField label="ID number" autoComplete="off" value={form.idNo} onChange={change('idNo')} />
          <TextField label="Issue date" type="date" value={form.issueDate} onChange={change('issueDate')} />
          <TextField label="Expiry date" type="date" value={form.expiryDate} onChange={change('expiryDate')} />
        </>
      )}
    </FormDialog>
  )
}
