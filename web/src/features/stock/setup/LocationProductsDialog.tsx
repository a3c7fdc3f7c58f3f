import { useMemo, useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Alert } from '../../../kit/Alert.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { LoadedDocumentGate } from '../../../kit/LoadedDocumentGate.tsx'
import { canSaveDocument, loadedDocumentOf } from '../../../kit/loadedDocument.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { InventoryOperationsService as Operations } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'
import { rowLabel } from '../../../shared/inventoryOperations/rowRules.ts'
import type { InventoryPage } from '../../../shared/inventoryOperations/useInventoryPage.ts'
import { tickedIds } from './locationProducts.ts'
import { descriptionText } from './setupRecords.ts'
import { StockQueries } from '../stockQueries.ts'

export const AssignedLoadFailedText = 'Unable to load assigned products.'

// Ticks the products kept at a location. The set saved replaces the
// location's whole assignment, so it is saved only over one that loaded.
export function LocationProductsDialog({ location, page, onClose }: { location: OperationRow; page: InventoryPage<OperationRow>; onClose: () => void }) {
  const id = Number(location.id)
  const assigned = useQuery(StockQueries.locationProducts(id))
  const products = useQuery(StockQueries.catalogueRows('products'))
  const document = loadedDocumentOf(assigned, () => [])
  const [changes, setChanges] = useState<ReadonlyMap<number, boolean>>(new Map())
  const [search, setSearch] = useState('')
  const shown = useMemo(() => {
    const needle = search.trim().toLowerCase()
    return (products.data ?? []).filter((product) => needle === '' || rowLabel(product).toLowerCase().includes(needle) || (typeof product.code === 'string' ? product.code : '').toLowerCase().includes(needle))
  }, [products.data, search])
  const ready = canSaveDocument(document) && products.isSuccess
  const save = () => {
    if (!canSaveDocument(document)) return
    const productIds = tickedIds(document.document, changes)
    void page.run({ operation: () => Operations.saveLocationProducts(id, productIds), success: 'Location products saved.', reload: () => assigned.refetch() }).then((saved) => {
      if (saved) onClose()
    })
  }
  return (
    <FormDialog open title={<>Assign products — <bdi>{descriptionText(location)}</bdi></>} onClose={onClose} onSubmit={save} busy={page.busy} submitDisabled={!ready} width="lg">
      <LoadedDocumentGate document={document} failure={AssignedLoadFailedText} retry={() => void assigned.refetch()}>
        {(ids) => {
          if (products.isError) return <Alert>Unable to load products.</Alert>
          const ticked = new Set(tickedIds(ids, changes))
          return (
            <>
              <input type="search" className="kit-input" aria-label="Search products" placeholder="Search products…" value={search} onChange={(event) => { setSearch(event.target.value) }} />
              <p className="muted">{`${String(ticked.size)} products assigned`}</p>
              <ul className="location-products">
                {shown.map((product) => {
                  const productId = Number(product.id)
                  return (
                    <li key={productId}>
                      <Checkbox
                        aria-label={rowLabel(product)}
                        label={<>{rowLabel(product)}{typeof product.code === 'string' && <span className="muted">{` · ${product.code}`}</span>}</>}
                        checked={ticked.has(productId)}
                        disabled={page.busy}
                        onChange={(event) => { setChanges(new Map(changes).set(productId, event.target.checked)) }}
                      />
                    </li>
                  )
                })}
              </ul>
            </>
          )
        }}
      </LoadedDocumentGate>
    </FormDialog>
  )
}
