import { Badge } from '../../../kit/Badge.tsx'
import { activeMargin } from './activeMargin.ts'
import { twoDecimals } from '../../../shared/pricing/typedNumber.ts'

export interface ReferencePrices {
  selling: number
  // Null when the user may not see costs; the margin would give the cost away.
  cost: number | null
}

// What a dialog adding a level or wholesale row to one product is given.
export interface ProductDefinitionProps {
  product: { id: number; description: string }
  reference: ReferencePrices
  onClose: () => void
}

// The product's own prices above a new level or wholesale row.
export function ReferenceBar({ selling, cost }: ReferencePrices) {
  const margin = cost === null ? null : activeMargin(selling, cost)
  return (
    <div className="pricing-reference" role="group" aria-label="Reference prices">
      <div>
        <span className="catalogue-sub">Selling Price</span> <strong>{twoDecimals(selling)}</strong>
      </div>
      {cost !== null && (
        <div>
          <span className="catalogue-sub">Cost Price</span> <strong>{twoDecimals(cost)}</strong>
        </div>
      )}
      {margin !== null && <Badge tone={Number(margin) < 0 ? 'danger' : 'success'}>{`↗ Active Margin: ${margin}%`}</Badge>}
    </div>
  )
}
