import { useState } from 'react'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { rowIdentity, rowLabel } from '../../../shared/inventoryOperations/rowRules.ts'
import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'
import { Scopes, sessionOf, type SessionDraft } from './countScopes.ts'
import { useSelectionItems } from './countQueries.ts'
import { StockCountService } from './stockCountService.ts'

interface Props {
  stores: readonly OperationRow[]
  onClose: () => void
  onCreated: (id: number | null) => void
}

export function NewSessionDialog({ stores, onClose, onCreated }: Props) {
  const [draft, setDraft] = useState<SessionDraft>(() => ({ description: '', storeId: stores.length > 0 ? rowIdentity(stores[0]) : '', mode: 0, items: [], from: '', to: '' }))
  const [problem, setProblem] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const plural = Scopes.find((scope) => scope.mode === draft.mode)?.plural ?? null
  const items = useSelectionItems(draft.mode, plural !== null)
  const set = (patch: Partial<SessionDraft>) => { setDraft({ ...draft, ...patch }) }
  const save = () => {
    const session = sessionOf(draft)
    if ('problem' in session) {
      setProblem(session.problem)
      return
    }
    setBusy(true)
    StockCountService.createSession(session).then(
      (id) => { onCreated(id) },
      (error: unknown) => {
        setBusy(false)
        setProblem(describeError(error, 'Failed to create the session.'))
      },
    )
  }
  return (
    <FormDialog open onClose={onClose} title="Set up a counting session" onSubmit={save} busy={busy} error={problem} submitLabel="Start session" busyLabel="Starting…">
      <TextField label="Description" placeholder="e.g. Monthly count — October 2026" maxLength={200} value={draft.description} onChange={(event) => { set({ description: event.target.value }) }} />
      <label className="kit-field">
        <span className="kit-field__label">Store</span>
        <select className="kit-input" value={draft.storeId} onChange={(event) => { set({ storeId: event.target.value }) }}>
          <option value="">Select store…</option>
          {stores.map((store) => (
            <option key={rowIdentity(store)} value={rowIdentity(store)}>{rowLabel(store)}</option>
          ))}
        </select>
      </label>
      <label className="kit-field">
        <span className="kit-field__label">Product selection</span>
        <select className="kit-input" value={draft.mode} onChange={(event) => { set({ mode: Number(event.target.value), items: [] }) }}>
          {Scopes.map((scope) => (
            <option key={scope.mode} value={scope.mode}>{scope.name}</option>
          ))}
        </select>
      </label>
      {draft.mode === 4 && <p className="muted">Individual product selection is not available yet. Choose another product scope.</p>}
      {plural !== null && (
        <fieldset className="count-scope-items">
          <legend>{plural}</legend>
          {items.isError && <p className="muted">{describeError(items.error, `Unable to load ${plural.toLowerCase()}.`)}</p>}
          {(items.data ?? []).map(({ universalId: id, description }) => (
            <Checkbox key={id} label={<bdi>{description || id}</bdi>} checked={draft.items.includes(id)} onChange={(event) => { set({ items: event.target.checked ? [...draft.items, id] : draft.items.filter((chosen) => chosen !== id) }) }} />
          ))}
        </fieldset>
      )}
      {draft.mode === 10 && (
        <>
          <TextField label="From" type="date" value={draft.from} onChange={(event) => { set({ from: event.target.value }) }} />
          <TextField label="To" type="date" value={draft.to} onChange={(event) => { set({ to: event.target.value }) }} />
        </>
      )}
    </FormDialog>
  )
}
