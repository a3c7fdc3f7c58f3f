import { useState, type ReactNode } from 'react'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { UnconfirmedNotice, type Write, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { OperationPicker } from '../../shared/inventoryOperations/OperationPicker.tsx'
import type { OperationRow } from '../../shared/inventoryOperations/operationReplies.ts'
import { rowIdentity } from '../../shared/inventoryOperations/rowRules.ts'

export const BatchActionFailedText = 'Unable to update the production batch.'

interface Props<Body extends { storeId: number }> {
  title: ReactNode
  submitLabel: string
  storeField: string
  storeHelp?: string
  stores: readonly OperationRow[]
  write: Write<Body, unknown>
  // The body for the chosen store, or null while the form is not complete.
  bodyOf: (storeId: number) => Body | null
  onDone: (reloaded: boolean, recorded: boolean) => void
  onClose: () => void
  // The fields beside the store; `held` is the body under the key, while one is.
  children?: (held: Body | null) => ReactNode
}

// A batch step that moves stock from or into a store: the store defaults to
// the first, and the form is locked while its body is out without an answer.
export function BatchWriteDialog<Body extends { storeId: number }>({ title, submitLabel, storeField, storeHelp, stores, write, bodyOf, onDone, onClose, children }: Props<Body>) {
  const [storeId, setStoreId] = useState('')
  const [problem, setProblem] = useState<string | null>(null)
  const chosenStore = write.body ? String(write.body.storeId) : storeId || (stores.length > 0 ? rowIdentity(stores[0]) : '')
  const settle = (result: WriteResult<unknown>) => {
    if (result.kind === 'confirmed') onDone(result.reloaded, result.recorded === true)
    else if (result.kind === 'refused') setProblem(describeError(result.error, BatchActionFailedText))
    else setProblem(null)
  }
  const body = chosenStore === '' ? null : bodyOf(Number(chosenStore))
  const submit = () => {
    if (body) void write.submit(body).then(settle)
  }
  return (
    <FormDialog
      open
      title={title}
      onClose={() => { if (!write.locked) { write.cancel(); onClose() } }}
      onSubmit={submit}
      busy={write.busy}
      submitDisabled={write.phase === 'unconfirmed' || body === null}
      error={problem}
      submitLabel={submitLabel}
      busyLabel="Saving…"
    >
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />
      <OperationPicker field={storeField} rows={stores} value={chosenStore} onChange={setStoreId} disabled={write.locked} />
      {storeHelp && <p className="muted">{storeHelp}</p>}
      {stores.length === 0 && <p className="formula-editor__problem">No stores could be loaded; close this and refresh the page.</p>}
      {children?.(write.body)}
    </FormDialog>
  )
}
