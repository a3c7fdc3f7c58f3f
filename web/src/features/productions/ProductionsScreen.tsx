import { useMemo, useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { askConfirm } from '../../kit/pageDialogs.ts'
import { RefreshWarning } from '../../kit/singleFlight.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { ChangedText, recordedNotice, UnconfirmedNotice, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { dayText } from '../../shared/format/formatters.ts'
import { useInventoryLookups } from '../../shared/inventoryOperations/inventoryLookupQueries.ts'
import { SelectableTable } from '../../shared/inventoryOperations/SelectableTable.tsx'
import { useInventoryPage, type StatusLine } from '../../shared/inventoryOperations/useInventoryPage.ts'
import { BatchDetailsDialog } from './BatchDetailsDialog.tsx'
import { batchCounts, batchMatches, BatchStatus, yieldText } from './batchRules.ts'
import { BatchStatusBadge } from './BatchStatusBadge.tsx'
import { BatchActionFailedText } from './BatchWriteDialog.tsx'
import { FinaliseBatchDialog } from './FinaliseBatchDialog.tsx'
import { NewBatchDialog } from './NewBatchDialog.tsx'
import { type ProductionBatch } from './productionService.ts'
import { useBatchCreation } from './useBatchCreation.ts'
import { useBatchCancel } from './useBatchWrite.ts'
import { ProductionListPage } from './ProductionListPage.tsx'
import { StartBatchDialog } from './StartBatchDialog.tsx'
import { isolatedText } from '../../kit/isolatedText.ts'
import './productions.css'
import { ProductionQueries } from './productionQueries.ts'

type Open = { kind: 'new' } | { kind: 'view' | 'start' | 'finalise'; batch: ProductionBatch } | null

// Production batches: planned from a formula, started (materials issued),
// finalised (output recorded) or cancelled while pending.
export function ProductionsScreen() {
  const page = useInventoryPage(ProductionQueries.batches(), { loadFailure: 'Unable to load production batches.' })
  const { stores } = useInventoryLookups(['stores'])
  const [search, setSearch] = useState('')
  const [open, setOpen] = useState<Open>(null)
  // The outcome of a creation, a start or a finalise, each its own write.
  const [notice, setNotice] = useState<StatusLine | null>(null)
  const creation = useBatchCreation()
  const cancelling = useBatchCancel()
  const shown = useMemo(() => page.rows.filter((batch) => batchMatches(batch, search)), [page.rows, search])
  const counts = batchCounts(page.rows)
  const show = (next: Open) => {
    setNotice(null)
    page.dismiss()
    setOpen(next)
  }
  const done = (text: string) => (reloaded: boolean, recorded = false) => {
    setOpen(null)
    const told = recorded ? recordedNotice(text) : text
    setNotice(reloaded ? { tone: 'success', text: told } : { tone: 'warning', text: `${told} ${RefreshWarning}` })
  }
  const cancelled = (result: WriteResult<unknown>) => {
    if (result.kind === 'confirmed') done('Production batch cancelled.')(result.reloaded, result.recorded === true)
    else if (result.kind === 'refused') setNotice({ tone: 'danger', text: describeError(result.error, BatchActionFailedText) })
    else if (result.kind === 'changed') setNotice({ tone: 'warning', text: ChangedText })
  }
  const cancel = async (batch: ProductionBatch) => {
    setNotice(null)
    if (await askConfirm('Cancel production batch', `Cancel ${isolatedText(batch.batchNo)}? No stock has been issued while it is pending.`, 'Cancel batch'))
      cancelled(await cancelling.submit({ batchId: batch.id }))
  }
  const status = notice ?? page.status
  return (
    <ProductionListPage
      title="Productions"
      description="Production batches planned from product formulas."
      page={{ ...page, status, dismiss: () => { setNotice(null); page.dismiss() } }}
      create={{ label: 'New batch', onClick: () => { show({ kind: 'new' }) } }}
      figures={{ label: 'Batch figures', values: [{ name: 'Pending', value: counts.pending }, { name: 'In progress', value: counts.inProgress }, { name: 'Complete', value: counts.complete }] }}
      search={{ value: search, onChange: setSearch, placeholder: 'Search batch number, description or status…' }}
      table={
        <SelectableTable
          label="Production batches"
          rows={shown}
          columns={[
            { key: 'batchNo', header: 'Batch' },
            { key: 'description', header: 'Description' },
            { key: 'date', header: 'Created', cell: (batch) => dayText(batch.date) },
            { key: 'status', header: 'Status', cell: (batch) => <BatchStatusBadge batch={batch} /> },
            { key: 'yield', header: 'Yield', className: 'num', cell: (batch) => yieldText(batch.yield) },
          ]}
          actions={(batch) => (
            <>
              <Button size="sm" variant="ghost" onClick={() => { show({ kind: 'view', batch }) }} aria-label={`View ${isolatedText(batch.batchNo)}`}>View</Button>
              {batch.statusId === BatchStatus.pending && (
                <>
                  <Button size="sm" onClick={() => { show({ kind: 'start', batch }) }} aria-label={`Start ${isolatedText(batch.batchNo)}`}>Start</Button>
                  <Button size="sm" variant="ghost" disabled={cancelling.busy} onClick={() => void cancel(batch)} aria-label={`Cancel ${isolatedText(batch.batchNo)}`}>Cancel</Button>
                </>
              )}
              {batch.statusId === BatchStatus.inProgress && (
                <Button size="sm" variant="primary" onClick={() => { show({ kind: 'finalise', batch }) }} aria-label={`Finalise ${isolatedText(batch.batchNo)}`}>Finalise</Button>
              )}
            </>
          )}
          emptyText={search.trim() === '' ? 'No production batches yet.' : 'No batches match this search.'}
        />
      }
    >
      <UnconfirmedNotice write={cancelling} onRetry={() => void cancelling.retry().then(cancelled)} />
      {open?.kind === 'new' && (
        <NewBatchDialog write={creation} onDone={done('Production batch created.')} onClose={() => { setOpen(null) }} />
      )}
      {open?.kind === 'view' && <BatchDetailsDialog batch={open.batch} onClose={() => { setOpen(null) }} />}
      {open?.kind === 'start' && <StartBatchDialog batch={open.batch} stores={stores} onDone={done('Production started.')} onClose={() => { setOpen(null) }} />}
      {open?.kind === 'finalise' && <FinaliseBatchDialog batch={open.batch} stores={stores} onDone={done('Production finalized.')} onClose={() => { setOpen(null) }} />}
    </ProductionListPage>
  )
}
