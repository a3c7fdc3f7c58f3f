import { useState } from 'react'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { UnconfirmedNotice, type WriteResult } from '../../shared/attemptKeys/index.ts'
import type { AccountingCatalogue } from './accountingService.ts'
import { isConflict, useSaveEntry } from './accountingQueries.ts'
import { EntryFields } from './EntryFields.tsx'
import { entryProblem, EntryTitles, type EntryKind, type EntryValues } from './entryForm.ts'

interface Props {
  kind: EntryKind
  initial: EntryValues
  catalogue: AccountingCatalogue
  onClose: () => void
  onSaved: () => void
}

// One accounting entry, sent as a keyed write: after no answer its values are
// locked until retried as they were or started again, also across closing
// and opening the dialog again.
export function EntryDialog({ kind, initial, catalogue, onClose, onSaved }: Props) {
  const { write: save, reload } = useSaveEntry(kind)
  // An entry sent without an answer is shown as it was sent, until retried or started again.
  const [values, setValues] = useState(() => save.body ?? initial)
  const [error, setError] = useState('')

  const settle = async (result: WriteResult<unknown>): Promise<void> => {
    if (result.kind === 'confirmed') onSaved()
    if (result.kind !== 'refused') return
    // A conflict means the service's records moved on: the page reloads them.
    if (isConflict(result.error)) await reload()
    setError(describeError(result.error, 'The entry could not be saved.'))
  }
  const submit = async (): Promise<void> => {
    // A locked body is resent as it was; a new one is checked before anything is sent.
    const problem = save.locked ? null : entryProblem(kind, values)
    setError(problem ?? '')
    if (problem) return
    await settle(save.locked ? await save.retry() : await save.submit(values))
  }
  const close = (): void => {
    save.cancel()
    onClose()
  }

  return (
    <FormDialog
      open
      onClose={close}
      title={EntryTitles[kind](values)}
      onSubmit={() => void submit()}
      busy={save.busy}
      error={error}
      submitLabel="Confirm and save"
      busyLabel="Saving…"
    >
      <div className="entry-dialog">
        <fieldset className="entry-dialog__fields" disabled={save.locked}>
          <EntryFields
            kind={kind}
            values={values}
            catalogue={catalogue}
            onChange={(field, value) => {
              setValues((current) => ({ ...current, [field]: value }))
            }}
          />
        </fieldset>
        <UnconfirmedNotice write={save} onRetry={() => void submit()} />
      </div>
    </FormDialog>
  )
}
