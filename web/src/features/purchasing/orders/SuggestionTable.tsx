import { Select } from '../../../kit/Field.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { quantityText } from '../../../shared/format/formatters.ts'
import { PreferenceUnavailableText } from './packPlan.ts'
import { planOf, type PreviewRow } from './suggestedLines.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'

interface Props {
  rows: readonly PreviewRow[]
  onChange: (rows: PreviewRow[]) => void
}

// The suggestions to take: each with its stock, what is recommended, the
// pack it is ordered in and what that makes.
export function SuggestionTable({ rows, onChange }: Props) {
  if (rows.length === 0) return <p className="muted">No products are suggested for this supplier.</p>
  const set = (productId: number, change: Partial<PreviewRow>) => { onChange(rows.map((row) => (row.suggestion.productId === productId ? { ...row, ...change } : row))) }
  return (
    <Table label="Suggested products">
      <TableHead titles={['Order', 'Product', 'Stock', 'Recommended', 'Order as', 'Final quantity', 'Basis']} />
      <tbody>
        {rows.map((row) => {
          const { suggestion } = row
          const plan = planOf(row)
          const name = suggestion.description || `Product ${String(suggestion.productId)}`
          return (
            <tr key={suggestion.productId}>
              <td><Checkbox aria-label={`Select ${isolatedText(name)}`} checked={row.selected} onChange={(event) => { set(suggestion.productId, { selected: event.target.checked }) }} /></td>
              <td>
                <strong>{name}</strong>
                <div className="muted">{suggestion.code}</div>
              </td>
              <td>{suggestion.stock === null ? '—' : quantityText(suggestion.stock)}</td>
              <td>{quantityText(suggestion.baseQuantity)}</td>
              <td>
                <Select aria-label={`Order ${isolatedText(name)} as`} value={plan.selectedPriceId === null ? '' : String(plan.selectedPriceId)} onChange={(event) => { set(suggestion.productId, { priceId: event.target.value === '' ? null : Number(event.target.value) }) }}>
                  <option value="">Base units</option>
                  {suggestion.offerings.map((offering) => <option key={offering.priceId} value={offering.priceId}>{`${offering.description ? isolatedText(offering.description) : 'Pack'} (${String(offering.packSize)})`}</option>)}
                </Select>
                {plan.preferenceUnavailable && <p className="purchase-order-generate__note">{PreferenceUnavailableText}</p>}
              </td>
              <td>
                <strong>{quantityText(plan.finalQuantity)}</strong>
                <div className="muted">{plan.breakdown}</div>
              </td>
              <td className="purchase-order-generate__basis">{suggestion.basis}</td>
            </tr>
          )
        })}
      </tbody>
    </Table>
  )
}
