import { Button } from '../../kit/Button.tsx'
import { TextField } from '../../kit/Field.tsx'
import { nairaText } from '../format/formatters.ts'
import { formFigures, profitOf, recommendedPrice, signed, type LineForm } from './lineForm.ts'
import type { LineProduct } from './purchaseLine.ts'

interface Props {
  form: LineForm
  product: LineProduct
  canChangePrice: boolean
  onChange: (form: LineForm) => void
  // Opens the price editor; left out when it is not offered.
  onAdvancedPricing?: () => void
}

// The price side of a line: what the markup recommends, what the line earns
// at the selling price, and the selling price itself.
export function LineFigures({ form, product, canChangePrice, onChange, onAdvancedPricing }: Props) {
  const figures = formFigures(form)
  const recommended = recommendedPrice(figures.unitCost, figures.markup)
  const price = figures.sellingPrice > 0 ? figures.sellingPrice : product.price
  const profit = profitOf(price, Number.isFinite(figures.unitCost) ? figures.unitCost : 0, Number.isFinite(figures.quantity) ? figures.quantity : 0)
  const offersRecommended = canChangePrice && recommended !== '—' && Math.abs(Number(recommended) - price) > 0.01
  return (
    <div className="stock-lines__grid">
      <div className="stock-lines__stock">
        <span className="kit-field__label">Recommended Price</span>
        <strong>{recommended}</strong>
      </div>
      <TextField label="Selling Price" inputMode="decimal" readOnly={!canChangePrice} value={form.sellingPrice} onChange={(event) => { onChange({ ...form, sellingPrice: event.target.value }) }} />
      {offersRecommended && (
        <Button size="sm" variant="ghost" onClick={() => { onChange({ ...form, sellingPrice: recommended }) }}>
          Use recommended: {recommended}
        </Button>
      )}
      {onAdvancedPricing && (
        <Button size="sm" variant="ghost" onClick={onAdvancedPricing}>
          Advanced pricing
        </Button>
      )}
      {product.price > 0 && (
        <>
          <div className="stock-lines__stock">
            <span className="kit-field__label">Unit Profit</span>
            <strong>{signed(profit.unit, nairaText(profit.unit))} ({signed(profit.percent, `${profit.percent.toFixed(1)}%`)})</strong>
          </div>
          <div className="stock-lines__stock">
            <span className="kit-field__label">Total Profit</span>
            <strong>{signed(profit.total, nairaText(profit.total))}</strong>
          </div>
        </>
      )}
    </div>
  )
}
