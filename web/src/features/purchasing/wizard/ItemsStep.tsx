import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Plus } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { askConfirm } from '../../../kit/pageDialogs.ts'
import { useLinePriceAccess } from '../../../shared/pricing/priceAccess.ts'
import { ItemTable } from '../../../shared/stockLines/ItemTable.tsx'
import { LineEditorDialog } from '../../../shared/stockLines/LineEditorDialog.tsx'
import { ProductList } from '../../../shared/stockLines/ProductList.tsx'
import type { LineProduct, PurchaseLine } from '../../../shared/stockLines/purchaseLine.ts'
import { StockLineQueries } from '../../../shared/stockLines/stockLineQueries.ts'
import { storeIdOf, storeNameOf, type PurchaseDraft } from '../drafts/purchaseDraft.ts'
import type { ProductEditor } from './productEditor.ts'
import { useProductForm } from './useProductForm.ts'
import { firstLineProblem, ZeroCostText } from './wizardLines.ts'
import { destinationStores, outletIdOf } from './wizardStores.ts'
import { StoreQueries } from '../../../shared/stores/storeQueries.ts'

interface Props {
  draft: PurchaseDraft
  lines: readonly PurchaseLine[]
  locked: boolean
  canChangePrice: boolean
  productEditor: ProductEditor
  setLines: (lines: PurchaseLine[]) => void
  savePending: () => void
  saving: boolean
  onBack: () => void
  onProceed: () => void
}

type Editing = { product: LineProduct; line: PurchaseLine | null }

// The products on one side, the purchase's lines on the other. A product's
// form takes the step's place; the step stays mounted so nothing typed is lost.
export function ItemsStep({ draft, lines, locked, canChangePrice, productEditor, setLines, savePending, saving, onBack, onProceed }: Props) {
  const products = useQuery({ ...StockLineQueries.purchaseProducts(), retry: false })
  const stores = useQuery(StoreQueries.all())
  const [editing, setEditing] = useState<Editing | null>(null)
  const priceAccess = useLinePriceAccess()
  const storeId = storeIdOf(draft.selectedStore)
  const problem = firstLineProblem(lines, storeId)
  const zeroCost = lines.some((line) => line.unitCost <= 0)
  const pick = (product: LineProduct) => { setEditing({ product, line: lines.find((line) => line.productId === product.id) ?? null }) }
  const productForm = useProductForm(() => products.refetch(), pick)
  const shown = productForm.shown
  const save = (line: PurchaseLine) => {
    const at = lines.findIndex((held) => held.productId === line.productId)
    setLines(at < 0 ? [...lines, line] : lines.map((held, index) => (index === at ? line : held)))
    setEditing(null)
  }
  const clearAll = async () => {
    if (await askConfirm('Clear All', 'Remove all items from this purchase?', 'Clear All')) setLines([])
  }
  return (
    <>
      {shown?.kind === 'new' && <productEditor.NewProduct onSaved={productForm.saved} onClose={productForm.close} />}
      {shown?.kind === 'edit' && <productEditor.EditProduct id={shown.product.id} onSaved={productForm.saved} onClose={productForm.close} />}
      <div className="purchase-wizard__items" hidden={shown !== null}>
        <div className="purchase-wizard__products">
          <Button size="sm" icon={<Plus aria-hidden="true" size={14} />} disabled={locked} onClick={productForm.startNew}>
            New Product
          </Button>
          <ProductList products={products.data ?? []} storeId={storeId} added={new Set(lines.map((line) => line.productId))} onPick={pick} disabled={locked} loading={products.isPending} failed={products.isError} />
        </div>
        <Card
          title="Purchase Items"
          actions={
            <Button size="sm" variant="ghost" disabled={locked || lines.length === 0} onClick={() => void clearAll()}>
              Clear All
            </Button>
          }
        >
          {lines.length === 0 ? <p className="muted">Select a product to add its first line.</p> : <ItemTable lines={lines} storeId={storeId} storeName={storeNameOf(draft.selectedStore)} locked={locked} onEdit={(line) => { pick(line.product) }} onRemove={(line) => { setLines(lines.filter((held) => held.productId !== line.productId)) }} />}
          {problem && <Alert>{problem}</Alert>}
          {zeroCost && <Alert tone="warning">{ZeroCostText}</Alert>}
          <div className="purchase-setup__actions">
            <Button onClick={onBack}>Back</Button>
            <Button busy={saving} busyText="Saving…" disabled={locked || lines.length === 0} onClick={savePending}>Save Pending</Button>
            <Button variant="primary" disabled={lines.length === 0 || problem !== null || zeroCost} onClick={onProceed}>Proceed</Button>
          </div>
        </Card>
        {editing && (
          <LineEditorDialog
            product={editing.product}
            line={editing.line}
            receivingStoreId={storeId}
            destinations={destinationStores(stores.data ?? [], draft)}
            canChangePrice={canChangePrice}
            priceAccess={priceAccess}
            outletId={outletIdOf(draft.selectedStore)}
            onSave={save}
            onClose={() => { setEditing(null) }}
            onEditProduct={locked ? undefined : () => {
              setEditing(null)
              productForm.startEdit(editing.product)
            }}
          />
        )}
      </div>
    </>
  )
}
