import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { hasAnyRole, RoleRules } from '../../../platform/auth/roles.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { Button } from '../../../kit/Button.tsx'
import { RecordPicker } from '../../../kit/RecordPicker.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { ChangedText, recordedNotice, UnconfirmedNotice, useWrite, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { InventoryOperationsService as Operations, InventoryWrites } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { InventoryPageFrame } from '../../../shared/inventoryOperations/InventoryPageFrame.tsx'
import { useInventoryLookups } from '../../../shared/inventoryOperations/inventoryLookupQueries.ts'
import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'
import { dateCell, moneyCell, rowIdentity, rowLabel } from '../../../shared/inventoryOperations/rowRules.ts'
import { SelectableTable } from '../../../shared/inventoryOperations/SelectableTable.tsx'
import { OperationFailedText, useInventoryPage } from '../../../shared/inventoryOperations/useInventoryPage.ts'
import { stockKeys } from '../../../shared/stock/keys.ts'
import { BatchCorrectionDialog } from './BatchCorrectionDialog.tsx'
import { type CorrectionKind, type StockBatch } from './batchCorrection.ts'
import { correctionReadBack, type BatchCorrection } from './correctionReadBack.ts'
import { StockQueries } from '../stockQueries.ts'

type BatchRow = OperationRow & { batch: StockBatch }

const SavedText = 'Batch correction saved.'

const productText = (row: OperationRow): string => `${typeof row.code === 'string' ? row.code : ''} ${rowLabel(row)}`

// The batches page for the signed-in user: costs only to those who may see them.
export function StockBatchesRoute() {
  const { hasRole } = useAuth()
  return <StockBatchesScreen canSeeCosts={hasAnyRole(hasRole, RoleRules.costView)} />
}

// Corrects the cost, expiry and batch number of a received batch, one
// product at a time: nothing is loaded until a product is chosen. A user who
// may not see costs sees no unit cost and cannot correct one.
export function StockBatchesScreen({ canSeeCosts }: { canSeeCosts: boolean }) {
  const lookups = useInventoryLookups(['products', 'stores'])
  const [productId, setProductId] = useState<string | null>(null)
  const [storeId, setStoreId] = useState('')
  const [editing, setEditing] = useState<{ batch: StockBatch; kind: CorrectionKind } | null>(null)
  const page = useInventoryPage(StockQueries.batches(productId, storeId), { enabled: productId !== null })
  const client = useQueryClient()
  const chosen = lookups.products.find((row) => rowIdentity(row) === productId)
  const [outcome, setOutcome] = useState<{ tone: 'success' | 'danger'; text: string } | null>(null)
  // A correction changes what a batch is worth: after no answer it is read back.
  const correction = useWrite<BatchCorrection, unknown>({
    endpoint: InventoryWrites.put,
    kind: 'batch-correction',
    scope: 'stock-batches',
    send: ({ stockId, unitCost, expiryDate, batchNo, reason, idempotencyKey }, signal) => Operations.updateBatch(stockId, { unitCost, expiryDate, batchNo, reason, idempotencyKey }, signal),
    readBack: correctionReadBack,
    reload: () => client.refetchQueries({ queryKey: [...stockKeys.all, 'batches'] }, { throwOnError: true }),
  })
  const settle = (result: WriteResult<unknown>) => {
    if (result.kind === 'refused') setOutcome({ tone: 'danger', text: describeError(result.error, OperationFailedText) })
    if (result.kind === 'changed') setOutcome({ tone: 'danger', text: ChangedText })
    if (result.kind !== 'confirmed') return
    setEditing(null)
    setOutcome({ tone: 'success', text: result.recorded === true ? recordedNotice(SavedText) : SavedText })
  }
  // Shown in the dialog while it is open, else on the page.
  const notice = <UnconfirmedNotice write={correction} onRetry={() => void correction.retry().then(settle)} />
  return (
    <InventoryPageFrame
      title="Stock Batches"
      description="Select a product, then review its newest batches and correct permitted history."
      page={{ ...page, busy: page.busy || correction.busy, status: outcome ?? page.status, dismiss: () => { setOutcome(null); page.dismiss() } }}
    >
      {editing === null && notice}
      <div className="stock-batches">
        <RecordPicker
          label="Products"
          records={lookups.products}
          keyOf={rowIdentity}
          labelOf={rowLabel}
          searchTextOf={productText}
          detailOf={(row) => (typeof row.code === 'string' ? row.code : null)}
          selected={productId}
          limit={100}
          placeholder="Search code or description…"
          onPick={(row) => { setProductId(rowIdentity(row)) }}
        />
        <section aria-label="Batches">
          {productId === null ? (
            <StateMessage kind="empty" title="Select a product">Its batch history will appear here. Batches are not loaded until a product is selected.</StateMessage>
          ) : (
            <>
              <div className="stock-batches__head">
                <h2>{chosen ? rowLabel(chosen) : `#${productId}`}</h2>
                <label className="kit-field">
                  <span className="kit-field__label">Store</span>
                  <select className="kit-input" value={storeId} onChange={(event) => { setStoreId(event.target.value) }}>
                    <option value="">All stores</option>
                    {lookups.stores.map((store) => (
                      <option key={rowIdentity(store)} value={rowIdentity(store)}>{rowLabel(store)}</option>
                    ))}
                  </select>
                </label>
              </div>
              <p className="muted">Newest batches first · up to 250 records</p>
              {page.loading && page.rows.length === 0 ? (
                <StateMessage kind="empty" title="Loading..." />
              ) : (
                <SelectableTable
                  label="Batches"
                  rows={page.rows}
                  columns={[
                    { key: 'store', header: 'Store', cell: (row) => row.batch.store || '—' },
                    { key: 'quantity', header: 'Quantity', className: 'num' },
                    ...(canSeeCosts ? [{ key: 'unitCost', header: 'Unit cost', className: 'num', cell: (row: BatchRow) => moneyCell(row.batch.unitCost) }] : []),
                    { key: 'batchNo', header: 'Batch' },
                    { key: 'expiryDate', header: 'Expiry', cell: (row) => dateCell(row.batch.expiryDate) },
                    { key: 'enteredOn', header: 'Received', cell: (row) => dateCell(row.batch.enteredOn) },
                  ]}
                  actions={(row) => (
                    <>
                      {!row.batch.complete && <Button size="sm" onClick={() => { setEditing({ batch: row.batch, kind: 'expiry' }) }}>Update expiry</Button>}
                      {canSeeCosts && (
                        <Button
                          size="sm"
                          disabled={row.batch.hasAccountingJournal}
                          title={row.batch.hasAccountingJournal ? 'Correct this cost from the purchase transaction' : undefined}
                          onClick={() => { setEditing({ batch: row.batch, kind: 'cost' }) }}
                        >
                          Update cost
                        </Button>
                      )}
                    </>
                  )}
                />
              )}
            </>
          )}
        </section>
      </div>
      {editing && (
        <BatchCorrectionDialog
          batch={editing.batch}
          kind={editing.kind}
          busy={correction.busy}
          held={correction.body?.stockId === editing.batch.stockId ? correction.body : null}
          notice={notice}
          onClose={() => { setEditing(null) }}
          onSave={(body) => {
            setOutcome(null)
            void correction.submit({ ...body, stockId: editing.batch.stockId, productId: Number(productId) }).then(settle)
          }}
        />
      )}
    </InventoryPageFrame>
  )
}
