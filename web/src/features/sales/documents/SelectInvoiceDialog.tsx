import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import './documents.css'
import { SearchBar } from '../../../kit/SearchBar.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { recordedNotice, WriteConfirmDialog, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { formatDateTime } from '../../../shared/printing/receipts/receiptText.ts'
import { InvoicePreviewDialog, type DocumentContext } from './InvoicePreviewDialog.tsx'
import { DocumentTypes, documentTypeLabel, matchesSearch, type DocumentItem, type FullDocument, type SavedDocumentEntry } from './savedDocument.ts'
import { loadFullDocument, useDeleteSavedDocument, useSavedDocuments, type TypeFilter } from './savedDocumentsQueries.ts'
import { moneyIn } from './salesDocumentData.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

const Filters: readonly { value: TypeFilter; label: string }[] = [
  { value: 'all', label: 'All' },
  { value: DocumentTypes.Proforma, label: 'Proforma' },
  { value: DocumentTypes.PreSale, label: 'Pre-Sales' },
  { value: DocumentTypes.Layaway, label: 'Layaway' },
]

const Tones = { 0: 'info', 1: 'warning', 2: 'brand' } as const
const badgeOf = (typeId: number | null): string => (typeId === null || typeId > 2 ? 'Unknown' : documentTypeLabel(typeId))

interface SelectInvoiceProps extends DocumentContext {
  storeId: number | string
  initialFilter?: TypeFilter
  onClose: () => void
  onRetrieve: (document: FullDocument, items: DocumentItem[]) => void
  onRetrieveSelected: (entries: SavedDocumentEntry[]) => void
}

export function SelectInvoiceDialog({ storeId, initialFilter = 'all', onClose, onRetrieve, onRetrieveSelected, ...context }: SelectInvoiceProps) {
  const [filter, setFilter] = useState<TypeFilter>(initialFilter)
  const [search, setSearch] = useState('')
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set())
  const [deleting, setDeleting] = useState<SavedDocumentEntry | null>(null)
  const [preview, setPreview] = useState<FullDocument | null>(null)
  const [previewState, setPreviewState] = useState<'idle' | 'loading' | 'failed'>('idle')
  const list = useSavedDocuments(filter, true)
  const money = moneyIn(context.currency)
  const entries = list.data ?? []
  const shown = entries.filter((entry) => matchesSearch(entry, search))

  const open = async (entry: SavedDocumentEntry): Promise<void> => {
    setPreviewState('loading')
    try {
      setPreview(await loadFullDocument(entry, storeId))
      setPreviewState('idle')
    } catch {
      setPreviewState('failed')
    }
  }
  const toggle = (id: string): void => {
    const next = new Set(selected)
    if (!next.delete(id)) next.add(id)
    setSelected(next)
  }
  return (
    <Modal
      open
      onClose={onClose}
      title="Select Invoice"
      width="760px"
      footer={
        <>
          <Button onClick={() => void list.refetch()}>Refresh</Button>
          <Button onClick={onClose}>Cancel</Button>
          <Button variant="primary" disabled={selected.size === 0} onClick={() => { onRetrieveSelected(entries.filter((entry) => selected.has(entry.id))); }}>
            Retrieve Selected
          </Button>
        </>
      }
    >
      <div className="documents-filters" role="group" aria-label="Document type">
        {Filters.map((option) => (
          <Button key={String(option.value)} size="sm" selected={filter === option.value} onClick={() => { setFilter(option.value); }}>
            {option.label}
          </Button>
        ))}
      </div>
      <SearchBar value={search} onChange={setSearch} placeholder="Search by code, customer or phone..." />
      {list.isPending && <p role="status">Loading invoices...</p>}
      {list.isError && <Alert>Failed to load invoices.</Alert>}
      {previewState === 'loading' && <p role="status">Loading invoice...</p>}
      {previewState === 'failed' && <Alert>Failed to load invoice details.</Alert>}
      {list.isSuccess && shown.length === 0 && <p className="muted">{entries.length === 0 ? 'No invoices available.' : 'No invoices match your search.'}</p>}
      <ul className="documents-list">
        {shown.map((entry) => (
          <li key={entry.id}>
            <input type="checkbox" aria-label={`Select ${isolatedText(entry.invoiceNo)}`} checked={selected.has(entry.id)} onChange={() => { toggle(entry.id); }} />
            <div className="documents-entry">
              <div>
                <Badge tone={entry.typeId === null || entry.typeId > 2 ? 'neutral' : Tones[entry.typeId as 0 | 1 | 2]}>{badgeOf(entry.typeId)}</Badge>{' '}
                <strong>{entry.invoiceNo}</strong>
              </div>
              <div className="muted">{`${entry.customer || 'Cash Customer'} · ${String(entry.itemCount)} item(s) · ${money(entry.totalAmount)}${entry.enteredOn ? ` · ${formatDateTime(entry.enteredOn)}` : ''}`}</div>
            </div>
            <Button size="sm" onClick={() => void open(entry)}>
              Preview
            </Button>
            <Button size="sm" variant="danger" onClick={() => { setDeleting(entry); }}>
              Delete
            </Button>
          </li>
        ))}
      </ul>
      {deleting && (
        <DeleteDocumentDialog
          key={deleting.id}
          entry={deleting}
          onDeleted={() => { setSelected((current) => new Set([...current].filter((id) => id !== deleting.id))) }}
          onClose={() => { setDeleting(null) }}
        />
      )}
      {preview && <InvoicePreviewDialog {...context} document={preview} onClose={() => { setPreview(null); }} onRetrieve={onRetrieve} />}
    </Modal>
  )
}

// One document's delete, under its own attempt.
function DeleteDocumentDialog({ entry, onDeleted, onClose }: { entry: SavedDocumentEntry; onDeleted: () => void; onClose: () => void }) {
  const remove = useDeleteSavedDocument(entry.id)
  const settle = (result: WriteResult<unknown>): string => {
    if (result.kind === 'confirmed') {
      onDeleted()
      onClose()
      const done = `${isolatedText(entry.invoiceNo)} deleted successfully.`
      showToast(result.recorded === true ? recordedNotice(done) : done, 'success')
    } else if (result.kind === 'refused') {
      onClose()
      showToast(describeError(result.error, 'Failed to delete.'), 'error')
    }
    return ''
  }
  return (
    <WriteConfirmDialog
      write={remove}
      body={{ id: entry.id, isLayaway: entry.isLayaway, layawayId: entry.layawayId, invoiceNo: entry.invoiceNo }}
      settle={settle}
      onClose={onClose}
      title="Delete Invoice"
      message={`Delete ${isolatedText(entry.invoiceNo)}? This cannot be undone.`}
      confirmLabel="Delete"
      cancelLabel="Cancel"
      variant="danger"
    />
  )
}
