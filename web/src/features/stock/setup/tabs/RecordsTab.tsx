import { useState, type ComponentType } from 'react'
import { Plus } from 'lucide-react'
import { Badge } from '../../../../kit/Badge.tsx'
import { Button } from '../../../../kit/Button.tsx'
import { askConfirm } from '../../../../kit/pageDialogs.ts'
import { StateMessage } from '../../../../kit/StateMessage.tsx'
import { InventoryPageFrame } from '../../../../shared/inventoryOperations/InventoryPageFrame.tsx'
import type { OperationRow } from '../../../../shared/inventoryOperations/operationReplies.ts'
import { SelectableTable, type OperationColumn } from '../../../../shared/inventoryOperations/SelectableTable.tsx'
import { useInventoryPage, type InventoryPage } from '../../../../shared/inventoryOperations/useInventoryPage.ts'
import { SetupRecordDialog } from '../SetupRecordDialog.tsx'
import { descriptionText, draftOf, emptyDraft, type RecordBody, type RecordDraft } from '../setupRecords.ts'
import type { SetupTabProps } from './setupTab.ts'
import { isolatedText } from '../../../../kit/isolatedText.ts'
import { StockQueries, type SetupRecords } from '../../stockQueries.ts'

// A kind of set-up record: how it is listed, saved and removed, and what its
// dialog asks for.
export interface RecordKind {
  noun: 'Location' | 'Location group' | 'Adjustment type'
  title: string
  description: string
  records: SetupRecords
  save: (body: RecordBody) => Promise<unknown>
  remove: (id: number) => Promise<unknown>
  needsStore: boolean
  hasGroup: boolean
  columns: readonly OperationColumn<OperationRow>[]
  // A record the system owns: shown with this badge, no actions.
  fixed?: { rule: (row: OperationRow) => boolean; badge: string }
  // More actions of a row, beside edit and delete.
  RowActions?: ComponentType<{ row: OperationRow; page: InventoryPage<OperationRow> }>
}

// The list of one kind of record with its add, edit and delete.
export function RecordsTab({ kind, tabBar }: SetupTabProps & { kind: RecordKind }) {
  const page = useInventoryPage(StockQueries.setupRecords(kind.records))
  const [draft, setDraft] = useState<RecordDraft | null>(null)
  const [failed, setFailed] = useState(false)
  const open = (next: RecordDraft) => { setFailed(false); setDraft(next) }
  const save = (body: RecordBody) => {
    void page.run({ operation: () => kind.save(body), success: `${kind.noun} saved.` }).then((saved) => {
      if (saved) setDraft(null)
      else setFailed(true)
    })
  }
  const remove = async (row: OperationRow) => {
    const noun = kind.noun.toLowerCase()
    if (!(await askConfirm(`Delete ${noun}`, `Delete the ${noun} "${isolatedText(descriptionText(row))}"?`, 'Delete'))) return
    await page.run({ operation: () => kind.remove(Number(row.id)), success: `${kind.noun} deleted.` })
  }
  const { RowActions, fixed } = kind
  return (
    <InventoryPageFrame
      title="Inventory Setup"
      description={kind.description}
      page={page}
      tools={<Button variant="primary" icon={<Plus aria-hidden="true" size={16} />} disabled={page.busy} onClick={() => { open(emptyDraft()) }}>{`Add ${kind.noun.toLowerCase()}`}</Button>}
    >
      {tabBar}
      {page.loading && !page.loaded ? (
        <StateMessage kind="empty" title="Loading..." />
      ) : (
        <SelectableTable
          label={kind.title}
          rows={page.rows}
          columns={kind.columns}
          actions={(row) =>
            fixed?.rule(row) ? (
              <Badge tone="info">{fixed.badge}</Badge>
            ) : (
              <div className="setup-actions">
                <Button size="sm" disabled={page.busy} onClick={() => { open(draftOf(row)) }}>Edit</Button>
                {RowActions && <RowActions row={row} page={page} />}
                <Button size="sm" variant="ghost" disabled={page.busy} onClick={() => void remove(row)}>Delete</Button>
              </div>
            )
          }
        />
      )}
      {draft && (
        <SetupRecordDialog
          noun={kind.noun}
          draft={draft}
          onChange={setDraft}
          needsStore={kind.needsStore}
          hasGroup={kind.hasGroup}
          busy={page.busy}
          failure={failed && page.status?.tone === 'danger' ? page.status.text : null}
          onSave={save}
          onClose={() => { setDraft(null) }}
        />
      )}
    </InventoryPageFrame>
  )
}
