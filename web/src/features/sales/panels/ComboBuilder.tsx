import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { TextField } from '../../../kit/Field.tsx'
import type { ComboRequest } from '../cart/index.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { acceptsPriceText, belowCostWarning, DescriptionNeededText, fits, minimumSellingPrice, totalCost, type ComboPart } from './comboRules.ts'
import { PanelDialog } from './PanelDialog.tsx'
import { QuantityControls } from './QuantityControls.tsx'
import { useMoney } from './useMoney.ts'

interface ComboBuilderProps {
  open: boolean
  onClose: () => void
  products: readonly SalesProduct[]
  // How many more of a product the cart may take.
  remaining: (product: SalesProduct) => number
  onSubmit: (combo: ComboRequest) => void
}

export function ComboBuilder(props: ComboBuilderProps) {
  return props.open ? <OpenComboBuilder {...props} /> : null
}

function OpenComboBuilder({ onClose, products, remaining, onSubmit }: ComboBuilderProps) {
  const money = useMoney()
  const [parts, setParts] = useState<ComboPart[]>(() => products.map((product) => ({ product, quantity: 1, remaining: remaining(product) })))
  const [units, setUnits] = useState(1)
  const [description, setDescription] = useState('')
  const minimum = minimumSellingPrice(parts)
  const cost = totalCost(parts)
  const [priceText, setPriceText] = useState<string | null>(null)
  const price = priceText === null ? minimum : Number(priceText) || 0
  const [error, setError] = useState<string | null>(null)
  const [confirming, setConfirming] = useState(false)

  const setPart = (index: number, quantity: number) => {
    const next = parts.map((part, at) => (at === index ? { ...part, quantity } : part))
    if (quantity >= 1 && fits(next, units)) setParts(next)
  }
  const submit = () => {
    onSubmit({ description: description.trim(), comboQuantity: units, comboPrice: price, items: parts.map(({ product, quantity }) => ({ product, quantity })) })
    onClose()
  }
  const requestSubmit = () => {
    if (description.trim() === '') {
      setError(DescriptionNeededText)
      return
    }
    if (price < cost) setConfirming(true)
    else submit()
  }

  return (
    <PanelDialog title="Create Combo" width="lg" actionLabel="Submit" onAction={requestSubmit} onClose={onClose}>
      <TextField
        label="Combo description"
        placeholder="e.g., Family Meal Pack, Starter Bundle"
        value={description}
        error={error ?? undefined}
        onChange={(event) => {
          setDescription(event.target.value)
          setError(null)
        }}
      />
      <ul className="pos-combo__parts" aria-label="Combo items">
        {parts.map((part, index) => (
          <li key={part.product.id} className="pos-combo__part">
            <span>{part.product.description || part.product.name}</span>
            <span className="pos-muted">{money(part.product.sellingPrice || part.product.price)}</span>
            <QuantityControls
              quantity={part.quantity}
              label={part.product.description || part.product.name}
              max={Math.floor(part.remaining / units)}
              onDecrease={() => { setPart(index, part.quantity - 1) }}
              onIncrease={() => { setPart(index, part.quantity + 1) }}
            />
          </li>
        ))}
      </ul>
      <div className="pos-combo__units">
        <span>Combo units</span>
        <QuantityControls
          quantity={units}
          label="combo units"
          max={Math.min(...parts.map((part) => Math.floor(part.remaining / part.quantity)))}
          onDecrease={() => { setUnits(Math.max(1, units - 1)) }}
          onIncrease={() => { if (fits(parts, units + 1)) setUnits(units + 1) }}
        />
      </div>
      <section className="pos-combo__summary" aria-label="Pricing Summary">
        <h3>Pricing Summary</h3>
        <dl>
          <dt>Min. Selling Price (per unit):</dt>
          <dd>{money(minimum)}</dd>
          <dt>Total Cost (per unit):</dt>
          <dd>{money(cost)}</dd>
          <dt>
            <label htmlFor="pos-combo-price">Your Price (per unit):</label>
          </dt>
          <dd>
            <input
              id="pos-combo-price"
              className="kit-input"
              inputMode="decimal"
              value={priceText ?? String(minimum)}
              onChange={(event) => { if (acceptsPriceText(event.target.value)) setPriceText(event.target.value) }}
            />
          </dd>
          <dt>Margin:</dt>
          <dd className={price - cost < 0 ? 'pos-negative' : 'pos-positive'}>{money(price - cost)}</dd>
        </dl>
      </section>
      {price < cost && <Alert tone="warning">{belowCostWarning(price, cost)}</Alert>}
      <ConfirmDialog
        open={confirming}
        onClose={() => { setConfirming(false) }}
        onConfirm={submit}
        title="Combo below cost"
        message={belowCostWarning(price, cost)}
        confirmLabel="Continue"
      />
    </PanelDialog>
  )
}
