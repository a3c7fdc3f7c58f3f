import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import type { PriceTier } from '../priceLevels.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { QuantityControls } from './QuantityControls.tsx'
import { stockText } from './panelTexts.ts'
import { useMoney } from './useMoney.ts'

export interface StoreStock {
  store: string
  quantity: number
}

interface PriceLevelDialogProps {
  open: boolean
  onClose: () => void
  product: SalesProduct
  // The product's quantity levels (the regular price not among them).
  tiers: readonly PriceTier[]
  // Stock per store, null when the service gives none.
  distribution: readonly StoreStock[] | null
  onUseQuantity: (quantity: number) => void
}

export function PriceLevelDialog(props: PriceLevelDialogProps) {
  return props.open ? <OpenPriceLevelDialog {...props} /> : null
}

function OpenPriceLevelDialog({ onClose, product, tiers, distribution, onUseQuantity }: PriceLevelDialogProps) {
  const money = useMoney()
  // How many of each tier's minimum quantity the cashier takes.
  const [counts, setCounts] = useState<number[]>(() => tiers.map(() => 1))
  const name = product.description || product.name
  return (
    <Modal open onClose={onClose} title={<>Price levels — <bdi>{name}</bdi></>} width="lg">
      {tiers.length === 0 ? (
        <p className="pos-muted">No quantity price levels are registered for this product.</p>
      ) : (
        <ul className="pos-levels" aria-label="Price levels">
          {tiers.map((tier, index) => (
            <li key={tier.minimumQuantity} className="pos-levels__tier">
              <span>
                <strong><bdi>{tier.description}</bdi></strong>
                <span className="pos-muted"> · from {tier.minimumQuantity} at {money(tier.price)} each</span>
              </span>
              <QuantityControls
                quantity={counts[index]}
                label={tier.description}
                onDecrease={() => { setCounts(counts.map((count, at) => (at === index ? Math.max(1, count - 1) : count))) }}
                onIncrease={() => { setCounts(counts.map((count, at) => (at === index ? count + 1 : count))) }}
              />
              <Button
                size="sm"
                variant="primary"
                onClick={() => {
                  onUseQuantity(counts[index] * tier.minimumQuantity)
                  onClose()
                }}
              >
                Use quantity
              </Button>
            </li>
          ))}
        </ul>
      )}
      <section aria-label="Product Details">
        <h3 className="pos-section-title">Product Details</h3>
        <dl className="pos-details">
          <dt>Code</dt>
          <dd>{product.code}</dd>
          <dt>Price</dt>
          <dd>{money(product.sellingPrice || product.price)}</dd>
          <dt>Stock</dt>
          <dd>{stockText(product)}</dd>
        </dl>
      </section>
      <section aria-label="Stock Distribution">
        <h3 className="pos-section-title">Stock Distribution</h3>
        {distribution === null || distribution.length === 0 ? (
          <p className="pos-muted">Stock distribution unavailable.</p>
        ) : (
          <dl className="pos-details">
            {distribution.map((entry) => (
              <div key={entry.store} className="pos-details__row">
                <dt>{entry.store}</dt>
                <dd>{entry.quantity}</dd>
              </div>
            ))}
          </dl>
        )}
      </section>
    </Modal>
  )
}
