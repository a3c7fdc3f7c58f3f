import { useState } from 'react'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import type { AccountingCatalogue } from './accountingService.ts'
import { useSaveEntry } from './accountingQueries.ts'
import { EntryFields } from './EntryFields.tsx'
import { EntryTitles, type EntryKind, type EntryValues } from './entryForm.ts'

interface Props {
  kind: EntryKind
  initial: EntryValues
  catalogue: AccountingCatalogue
  onClose: () => void
  onSaved: () => void
}

// One accounting entry. Its values, requestId included, are drawn when it
// opens, so pressing save again after a failure sends the same request.
export function EntryDialog({ kind, initial, catalogue, onClose, onSaved }: Props) {
  const [values, setValues] = useState(initial)
  const [error, setError] = useState('')
  const save = useSaveEntry()
  const flight = useSingleFlight()

  const submit = async (): Promise<void> => {
    setError('')
    const outcome = await flight.start({ run: () => save.mutateAsync({ kind, values }), success: () => 'Saved successfully.', failure: 'The entry could not be saved.' }, { quiet: true })
    if (outcome.kind === 'failed') setError(outcome.message)
    else if (outcome.kind === 'done') onSaved()
  }

  return (
    <FormDialog
      open
      onClose={onClose}
      title={EntryTitles[kind](values)}
      onSubmit={() => void submit()}
      busy={flight.busy}
      error={error}
      submitLabel="Confirm and save"
      busyLabel="Saving…"
    >
      <div className="entry-dialog">
        <EntryFields
          kind={kind}
          values={values}
          catalogue={catalogue}
          onChange={(field, value) => {
            setValues((current) => ({ ...current, [field]: value }))
          }}
        />
      </div>
    </FormDialog>
  )
}
