import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { TextField } from '../../kit/Field.tsx'
import { quantityText } from '../format/formatters.ts'
import type { PriceAccess } from '../pricing/priceAccess.ts'
import { PriceEditorDialog } from '../pricing/PriceEditorDialog.tsx'
import { openingOf, withSavedPrices } from './advancedPricing.ts'
import { DestinationFields, type DestinationStore } from './DestinationFields.tsx'
import { LineFigures } from './LineFigures.tsx'
import { DestinationsText, formFigures, startForm, UnitCostText, withQuantity, withTotal, withUnitCost, type LineForm } from './lineForm.ts'
import { priceChanged, saveRetailPrice } from './linePrices.ts'
import { LineReferences } from './LineReferences.tsx'
import { checkDestinations, type LineProduct, type PurchaseLine } from './purchaseLine.ts'
import { stockAt } from './purchaseProducts.ts'
import { quantityProblem } from './quantityRule.ts'
import './stockLines.css'

interface Props {
  product: LineProduct
  line: PurchaseLine | null
  receivingStoreId: number | null
  destinations: readonly DestinationStore[]
  // The buyer may set the selling price from the line.
  canChangePrice: boolean
  // What "Advanced pricing" may edit; null when it is not offered.
  priceAccess: PriceAccess | null
  // The receiving store's outlet, which prices saved from the line are for.
  outletId: number
  onSave: (line: PurchaseLine) => void
  onClose: () => void
  // Opens the catalogue's form for the product; absent where it is not offered.
  onEditProduct?: () => void
}

function lineOf(form: LineForm, product: LineProduct, destinations: readonly DestinationStore[]): PurchaseLine {
  const figures = formFigures(form)
  return {
    productId: product.id,
    product,
    quantity: figures.quantity,
    unitCost: figures.unitCost,
    lineTotal: Number.isFinite(figures.totalCost) ? figures.totalCost : null,
    percentDiscount: 0,
    batchNo: form.batchNo.trim() === '' ? null : form.batchNo.trim(),
    expiryDate: form.expiryDate === '' ? null : form.expiryDate,
    transfers: destinations.flatMap((store) => {
      const quantity = Number(form.destinations[store.storeId] ?? '')
      return quantity > 0 ? [{ ...store, quantity }] : []
    }),
  }
}

// One purchase line: how many, at what cost, where part of it goes on to,
// and (for a buyer who may) the selling price it leaves the product at.
export function LineEditorDialog({ product: opened, line, receivingStoreId, destinations, canChangePrice, priceAccess, outletId, onSave, onClose, onEditProduct }: Props) {
  const [product, setProduct] = useState(opened)
  const [form, setForm] = useState(() => startForm(opened, line))
  const [pricing, setPricing] = useState(false)
  const [problem, setProblem] = useState<string | null>(null)
  const [saving, setSaving] = useState(false)
  const figures = formFigures(form)
  const onHand = stockAt(product, receivingStoreId)
  const check = checkDestinations(form.destinations, Number.isFinite(figures.quantity) ? figures.quantity : 0, onHand ?? 0, product.allowFractions)

  const save = async () => {
    const found =
      quantityProblem(form.quantity, { allowFractions: product.allowFractions }) ??
      (Object.keys(check.problems).length > 0 || check.totalProblem !== null ? DestinationsText : null) ??
      (figures.unitCost > 0 ? null : UnitCostText)
    setProblem(found)
    if (found !== null) return
    let saved = product
    if (canChangePrice && priceChanged(figures.sellingPrice, product.price)) {
      setSaving(true)
      const result = await saveRetailPrice(product.id, product.price, figures.sellingPrice, Number.isFinite(figures.markup) ? figures.markup : 0)
      setSaving(false)
      if (!result.ok) {
        setProblem(result.problem)
        return
      }
      saved = { ...product, price: result.price }
    }
    onSave(lineOf(form, saved, destinations))
  }

  return (
    <FormDialog
      open
      onClose={onClose}
      title={<>{line ? 'Edit: ' : 'Add: '}<bdi>{product.description}</bdi></>}
      onSubmit={() => void save()}
      busy={saving}
      error={problem}
      submitLabel={line ? 'Update Item' : 'Add Item'}
      width="lg"
    >
      <div className="stock-lines__heading-row">
        <h3 className="stock-lines__heading">Purchase Details</h3>
        {onEditProduct && (
          <Button size="sm" variant="ghost" disabled={saving} onClick={onEditProduct}>
            Edit Product
          </Button>
        )}
      </div>
      <div className="stock-lines__grid">
        <TextField label="Quantity" inputMode="decimal" autoFocus onFocus={(event) => { event.target.select() }} value={form.quantity} onChange={(event) => { setForm(withQuantity(form, event.target.value)) }} />
        <div className="stock-lines__stock">
          <span className="kit-field__label">Existing Stocks</span>
          <strong>{quantityText(onHand ?? product.totalStock)}</strong>
          <span className="muted">All stores: {quantityText(product.totalStock)}</span>
        </div>
        <TextField label="New Cost (Unit Cost)" inputMode="decimal" value={form.unitCost} onChange={(event) => { setForm(withUnitCost(form, event.target.value)) }} />
        <TextField label="Total Cost" inputMode="decimal" value={form.totalCost} onChange={(event) => { setForm(withTotal(form, event.target.value)) }} />
        <TextField label="Markup %" inputMode="decimal" value={form.markup} onChange={(event) => { setForm({ ...form, markup: event.target.value }) }} />
        <TextField label="Expiry Date" type="date" value={form.expiryDate} onChange={(event) => { setForm({ ...form, expiryDate: event.target.value }) }} />
        <TextField label="Batch No" placeholder="Optional" value={form.batchNo} onChange={(event) => { setForm({ ...form, batchNo: event.target.value }) }} />
      </div>
      <LineFigures form={form} product={product} canChangePrice={canChangePrice} onChange={setForm} onAdvancedPricing={priceAccess && !saving ? () => { setPricing(true) } : undefined} />
      <LineReferences productId={product.id} onUseQuantity={(quantity) => { setForm(withQuantity(form, String(quantity))) }} />
      {destinations.length > 0 && (
        <DestinationFields
          stores={destinations}
          stock={product.stockQuantities}
          typed={form.destinations}
          check={check}
          disabled={saving}
          onChange={(storeId, text) => { setForm({ ...form, destinations: { ...form.destinations, [storeId]: text } }) }}
        />
      )}
      {pricing && priceAccess && (
        <PriceEditorDialog
          product={product}
          access={priceAccess}
          outletId={outletId}
          opening={openingOf(form)}
          onSaved={(saved) => {
            const next = withSavedPrices(form, product, saved)
            setForm(next.form)
            setProduct(next.product)
          }}
          onClose={() => { setPricing(false) }}
        />
      )}
    </FormDialog>
  )
}
