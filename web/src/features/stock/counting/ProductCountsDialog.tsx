import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { UnconfirmedNotice, useWrite } from '../../../shared/attemptKeys/index.ts'
import { rowIdentity, rowLabel } from '../../../shared/inventoryOperations/rowRules.ts'
import { dayTimeText, quantityText } from '../../../shared/format/formatters.ts'
import { countKeys } from '../queryKeys.ts'
import { CountQueries } from './countQueries.ts'
import { defaultCategory, entryOf, EntryProblemText } from './countEntry.ts'
import { countedTotal, summaryAfter, withResults } from './countRules.ts'
import { CountWrites, StockCountService, type ManagerEntry, type MasterSheet, type SheetItem } from './stockCountService.ts'

interface Props {
  sessionId: number
  item: SheetItem
  canRecord: boolean
  onClose: () => void
}

// One product's submitted counts, and for a manager of an open session the
// physical count recorded or corrected, applied to the sheet at once.
export function ProductCountsDialog({ sessionId, item, canRecord, onClose }: Props) {
  const client = useQueryClient()
  const resultsKey = countKeys.results(sessionId, item.productId)
  const results = useQuery(CountQueries.counterResults(sessionId, item.productId))
  const types = useQuery({ ...CountQueries.adjustmentTypes(), enabled: canRecord })
  const locations = useQuery({ ...CountQueries.locations(sessionId), enabled: canRecord })
  const [draft, setDraft] = useState({ entryId: null as number | null, typeId: '', locationId: '', quantity: '' })
  const [problem, setProblem] = useState<string | null>(null)
  const [clearing, setClearing] = useState(false)
  const typeId = draft.typeId === '' ? defaultCategory(types.data ?? []) : draft.typeId

  // Reads the product's counts again and puts them on the sheet before the sheet itself is read again.
  const applyResults = async () => {
    const fresh = await StockCountService.getCounterResults(sessionId, item.productId)
    client.setQueryData(resultsKey, fresh)
    client.setQueryData<MasterSheet>(countKeys.sheet(sessionId), (sheet) => {
      if (!sheet) return sheet
      const before = sheet.items.find((line) => line.productId === item.productId) ?? item
      const after = withResults(before, fresh)
      return { summary: summaryAfter(sheet.summary, before, after), items: sheet.items.map((line) => (line.productId === item.productId ? after : line)) }
    })
    await client.refetchQueries({ queryKey: countKeys.sheet(sessionId) })
  }
  const record = useWrite<ManagerEntry, unknown>({
    endpoint: CountWrites.entry,
    kind: 'stock-count-entry',
    scope: `${String(sessionId)}:${String(item.productId)}`,
    send: (body, signal) => StockCountService.submitManagerEntry(sessionId, body, signal),
    reload: applyResults,
  })
  const clear = useWrite<{ productId: number }, unknown>({
    endpoint: CountWrites.reset,
    kind: 'stock-count-clear',
    scope: `${String(sessionId)}:${String(item.productId)}`,
    send: (body, signal) => StockCountService.resetProductCounts(sessionId, body.productId, { idempotencyKey: body.idempotencyKey }, signal),
    reload: applyResults,
  })
  const settle = (failure: string) => (result: Awaited<ReturnType<typeof record.submit>>) => {
    if (result.kind === 'confirmed') {
      setProblem(null)
      setDraft({ entryId: null, typeId: '', locationId: '', quantity: '' })
    } else if (result.kind === 'refused') setProblem(describeError(result.error, failure))
  }
  const save = () => {
    const entry = entryOf({ typeId, locationId: draft.locationId, quantity: draft.quantity })
    if (entry === null) {
      setProblem(EntryProblemText)
      return
    }
    void record.submit({ entryId: draft.entryId, productId: item.productId, ...entry }).then(settle('Unable to save the manager count.'))
  }
  const rows = results.data ?? []
  const locked = record.locked || clear.locked
  return (
    <Modal open onClose={() => { if (!locked) { record.cancel(); clear.cancel(); onClose() } }} title={item.description} width="md" closable={!record.busy && !clear.busy}>
      {results.isSuccess && <p className="muted">{rows.length === 0 ? 'No one has counted this product yet.' : 'All active submissions for this product.'}</p>}
      {results.isError && <Alert>{describeError(results.error, 'Unable to load the stock-count master sheet.')}</Alert>}
      {rows.length > 0 && (
        <ul className="count-results">
          {rows.map((result) => (
            <li key={result.entryId}>
              {`${quantityText(result.quantity)} · ${result.location || 'No location'} · ${dayTimeText(result.enteredOn)}`}
              {canRecord && <Button size="sm" variant="ghost" disabled={locked} onClick={() => { setDraft({ ...draft, entryId: result.entryId, quantity: String(result.quantity) }) }}>Edit</Button>}
            </li>
          ))}
        </ul>
      )}
      {results.isSuccess && <p>{`Total counted: ${quantityText(countedTotal(rows))}`}</p>}
      {canRecord && (
        <section aria-label="Record physical count" className="count-entry">
          <h3>Record physical count</h3>
          {draft.entryId !== null && (
            <p className="muted">
              Change this saved count and update it, or choose Record another count to leave it unchanged.{' '}
              <Button size="sm" variant="ghost" disabled={locked} onClick={() => { setDraft({ ...draft, entryId: null, quantity: '' }) }}>Record another count</Button>
            </p>
          )}
          {problem && <Alert>{problem}</Alert>}
          <UnconfirmedNotice write={record} onRetry={() => void record.retry().then(settle('Unable to save the manager count.'))} />
          <UnconfirmedNotice write={clear} onRetry={() => void clear.retry().then(settle('Unable to clear this product count.'))} />
          <label className="kit-field">
            <span className="kit-field__label">Count category</span>
            <select className="kit-input" value={typeId} disabled={locked} onChange={(event) => { setDraft({ ...draft, typeId: event.target.value }) }}>
              <option value="">Select count category…</option>
              {(types.data ?? []).map((type) => (
                <option key={rowIdentity(type)} value={rowIdentity(type)}>{rowLabel(type)}</option>
              ))}
            </select>
          </label>
          <label className="kit-field">
            <span className="kit-field__label">Location</span>
            <select className="kit-input" value={draft.locationId} disabled={locked} onChange={(event) => { setDraft({ ...draft, locationId: event.target.value }) }}>
              <option value="">No location</option>
              {(locations.data ?? []).map((location) => (
                <option key={rowIdentity(location)} value={rowIdentity(location)}>{rowLabel(location)}</option>
              ))}
            </select>
          </label>
          <TextField label="Physical quantity" type="number" min={0} step="any" value={draft.quantity} disabled={locked} onChange={(event) => { setDraft({ ...draft, quantity: event.target.value }) }} />
          <div className="count-entry__actions">
            <Button variant="danger" disabled={locked || rows.length === 0} onClick={() => { setClearing(true) }}>Clear product counts</Button>
            <Button variant="primary" busy={record.busy} disabled={record.phase === 'unconfirmed' || clear.locked} onClick={save}>{draft.entryId === null ? 'Save count' : 'Update count'}</Button>
          </div>
        </section>
      )}
      <ConfirmDialog
        open={clearing}
        title="Clear product counts"
        message={`This removes every submitted count for ${item.description}. Other products in this session are not affected.`}
        confirmLabel="Clear counts"
        loading={clear.busy}
        onClose={() => { setClearing(false) }}
        onConfirm={() => {
          setClearing(false)
          void clear.submit({ productId: item.productId }).then(settle('Unable to clear this product count.'))
        }}
      />
    </Modal>
  )
}
