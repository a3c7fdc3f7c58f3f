import { useState, type KeyboardEvent } from 'react'
import { Plus } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { Input } from '../../kit/Field.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { deleteItemQuestion, renameItemQuestion } from './attributeTexts.ts'
import type { CustomTag, TagItem } from './tagRecords.ts'
import { useTagDetail, useTagWrites } from './tagQueries.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

type Editing = { kind: 'add'; draft: string } | { kind: 'rename'; item: TagItem; draft: string }
type Asking = { kind: 'delete'; item: TagItem } | { kind: 'rename'; item: TagItem; to: string }

// The items of one attribute: added and renamed in place (Enter saves,
// Escape cancels), deleted after a question.
export function TagItemsPanel({ tag }: { tag: CustomTag }) {
  const detail = useTagDetail(tag.id)
  const writes = useTagWrites()
  const flight = useSingleFlight()
  const [editing, setEditing] = useState<Editing | null>(null)
  const [asking, setAsking] = useState<Asking | null>(null)
  const [failure, setFailure] = useState<string | null>(null)
  const save = async (itemId: number | null, description: string) => {
    const outcome = await flight.start({ run: () => writes.saveItem.mutateAsync({ tagId: tag.id, itemId, description }), success: () => '', failure: 'Failed to save item' }, { quiet: true })
    if (outcome.kind === 'failed') setFailure(outcome.message)
    else if (outcome.kind !== 'ignored') {
      setEditing(null)
      setAsking(null)
    }
  }
  const remove = async (item: TagItem) => {
    const outcome = await flight.start({ run: () => writes.deleteItem.mutateAsync({ tagId: tag.id, itemId: item.id }), success: () => '', failure: 'Failed to delete item' }, { quiet: true })
    if (outcome.kind === 'failed') setFailure(outcome.message)
    else if (outcome.kind !== 'ignored') setAsking(null)
  }
  const finish = (current: Editing) => {
    const description = current.draft.trim()
    if (current.kind === 'add') {
      if (description !== '') void save(null, description)
    } else if (description === '' || description === current.item.description) setEditing(null)
    else if (current.item.productCount > 0) {
      setFailure(null)
      setAsking({ kind: 'rename', item: current.item, to: description })
    } else void save(current.item.id, description)
  }
  const keys = (current: Editing) => (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter') {
      event.preventDefault()
      setFailure(null)
      finish(current)
    } else if (event.key === 'Escape') {
      // The list page's search would take the Escape too.
      event.preventDefault()
      setEditing(null)
      setFailure(null)
    }
  }
  const draftInput = (current: Editing, label: string) => (
    <Input aria-label={label} value={current.draft} autoFocus disabled={flight.busy} onChange={(event) => { setEditing({ ...current, draft: event.target.value }) }} onKeyDown={keys(current)} />
  )
  const items = detail.data?.items ?? []
  return (
    <div className="catalogue-tag-items">
      <h3>{`Items in “${tag.description}”`}</h3>
      {detail.isError && <Alert tone="danger">{describeError(detail.error)}</Alert>}
      {failure !== null && asking === null && <Alert tone="danger">{failure}</Alert>}
      {detail.isLoading ? (
        <p className="catalogue-sub">Loading items…</p>
      ) : (
        <ul>
          {items.length === 0 && <li className="catalogue-sub">No items yet.</li>}
          {items.map((item) => (
            <li key={item.id}>
              {editing?.kind === 'rename' && editing.item.id === item.id ? (
                draftInput(editing, `New name of ${item.description}`)
              ) : (
                <>
                  <span>{item.description}</span>
                  <span className="catalogue-sub">{item.productCount === 1 ? '1 product' : `${String(item.productCount)} products`}</span>
                  <Button size="sm" variant="ghost" aria-label={`Rename ${isolatedText(item.description)}`} onClick={() => { setFailure(null); setEditing({ kind: 'rename', item, draft: item.description }) }}>Rename</Button>
                  <Button size="sm" variant="ghost" aria-label={`Delete ${isolatedText(item.description)}`} onClick={() => { setFailure(null); setAsking({ kind: 'delete', item }) }}>Delete</Button>
                </>
              )}
            </li>
          ))}
        </ul>
      )}
      {editing?.kind === 'add' ? (
        draftInput(editing, `New item of ${tag.description}`)
      ) : (
        <Button size="sm" icon={<Plus size={14} />} onClick={() => { setFailure(null); setEditing({ kind: 'add', draft: '' }) }}>Add Item</Button>
      )}
      <ConfirmDialog
        open={asking !== null}
        onClose={() => { setAsking(null) }}
        title={asking?.kind === 'rename' ? 'Rename Item' : 'Delete Item'}
        variant={asking?.kind === 'rename' ? 'primary' : 'danger'}
        message={asking?.kind === 'rename' ? renameItemQuestion(asking.item.description, asking.to, asking.item.productCount) : asking ? deleteItemQuestion(asking.item.description, asking.item.productCount) : undefined}
        confirmLabel={asking?.kind === 'rename' ? 'Rename' : 'Delete'}
        loading={flight.busy}
        error={asking === null ? null : failure}
        onConfirm={() => {
          if (asking?.kind === 'rename') void save(asking.item.id, asking.to)
          else if (asking) void remove(asking.item)
        }}
      />
    </div>
  )
}
