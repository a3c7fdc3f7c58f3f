import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { quantityText } from '../../shared/format/formatters.ts'
import { moneyCell } from '../../shared/inventoryOperations/rowRules.ts'
import type { PriceAccess } from '../../shared/pricing/priceAccess.ts'
import { PriceEditorDialog } from '../../shared/pricing/PriceEditorDialog.tsx'
import { checkLine, lineTotal, type TransferLine } from './transferLine.ts'
import { stockAt, type TransferProduct } from './transferProducts.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

export interface DestinationStore {
  id: number
  name: string
}

interface Props {
  product: TransferProduct
  existing: TransferLine | null
  source: DestinationStore
  destinations: readonly DestinationStore[]
  // What "Advanced pricing" may edit; null when it is not offered.
  priceAccess: PriceAccess | null
  outletId: number
  onSave: (line: TransferLine) => void
  onClose: () => void
}

// One product's quantities, one per destination store, checked against what the source holds.
export function LineEditor({ product: opened, existing, source, destinations, priceAccess, outletId, onSave, onClose }: Props) {
  // Holds the prices saved from here, so the line keeps what the product now sells at.
  const [product, setProduct] = useState(opened)
  const [pricing, setPricing] = useState(false)
  const [texts, setTexts] = useState<Record<number, string>>(() =>
    Object.fromEntries(destinations.map((store) => [store.id, String(existing?.transfers.find((entry) => entry.storeId === store.id)?.quantity ?? '')])),
  )
  const [problem, setProblem] = useState<string | null>(null)
  const [fields, setFields] = useState<Record<number, string>>({})
  const entries = destinations.map((store) => ({ storeId: store.id, storeName: store.name, text: texts[store.id] ?? '' }))
  const atSource = stockAt(product, source.id)
  const typedTotal = lineTotal(entries.map((entry) => ({ quantity: Number(entry.text) || 0 })))
  const save = () => {
    const checked = checkLine(product, source.id, entries)
    if (checked.ok) onSave(checked.line)
    else {
      setProblem(checked.problem)
      setFields(checked.fields)
    }
  }
  return (
    <FormDialog open onClose={onClose} title={<>{existing ? 'Edit: ' : 'Add: '}<bdi>{product.description}</bdi></>} onSubmit={save} submitLabel={existing ? 'Update Item' : 'Add Item'} width="lg">
      {problem && <Alert>{problem}</Alert>}
      <dl className="transfer-facts">
        <div>
          <dt>On Hand (Source Store)</dt>
          <dd>
            {atSource === null ? (product.totalStock === null ? '—' : quantityText(product.totalStock)) : quantityText(atSource)}
            {product.totalStock !== null && <span className="muted"> · All stores: {quantityText(product.totalStock)}</span>}
          </dd>
        </div>
        <div>
          <dt>Total to Transfer</dt>
          <dd>{quantityText(typedTotal)}</dd>
        </div>
        <div>
          <dt>Unit</dt>
          <dd>{product.unit || '—'}</dd>
        </div>
        <div>
          <dt>Selling Price</dt>
          <dd>
            {moneyCell(product.price)}
            {priceAccess && (
              <Button size="sm" variant="ghost" onClick={() => { setPricing(true) }}>
                Advanced pricing
              </Button>
            )}
          </dd>
        </div>
      </dl>
      <fieldset className="transfer-destinations">
        <legend>Quantity per destination</legend>
        {destinations.map((store) => (
          <label key={store.id} className="kit-field">
            <span className="kit-field__label">{store.name}</span>
            <input
              className="kit-input"
              inputMode="decimal"
              aria-label={`Quantity to ${isolatedText(store.name)}`}
              aria-invalid={fields[store.id] ? true : undefined}
              value={texts[store.id] ?? ''}
              onChange={(event) => { setTexts({ ...texts, [store.id]: event.target.value }) }}
            />
            {fields[store.id] && <span className="kit-field__error">{fields[store.id]}</span>}
          </label>
        ))}
      </fieldset>
      {pricing && priceAccess && (
        <PriceEditorDialog
          product={product}
          access={priceAccess}
          outletId={outletId}
          onSaved={(saved) => { setProduct({ ...product, costPrice: saved.cost, price: saved.price }) }}
          onClose={() => { setPricing(false) }}
        />
      )}
    </FormDialog>
  )
}
