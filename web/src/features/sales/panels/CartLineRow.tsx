import { memo, useState } from 'react'
import { Eye } from 'lucide-react'
import { Badge } from '../../../kit/Badge.tsx'
import { Menu, MenuItem } from '../../../kit/Menu.tsx'
import { DeferredRowMenu } from '../../../kit/RowMenuButton.tsx'
import { grossOf, isComboLine, lineName, netOf, unitPriceOf, type CartLine, type NextPriceTier } from '../cart/index.ts'
import { QuantityControls } from './QuantityControls.tsx'
import { useMoney } from './useMoney.ts'

export interface CartLineActions {
  onIncrease: (line: CartLine) => void
  onDecrease: (line: CartLine) => void
  onEditQuantity: (line: CartLine) => void
  onAdjustPrice: (line: CartLine) => void
  onDiscount: (line: CartLine) => void
  onRemoveDiscount: (line: CartLine) => void
  onRemove: (line: CartLine) => void
}

interface CartLineRowProps extends CartLineActions {
  line: CartLine
  nextTier: NextPriceTier | null
  canAdjustPrice: boolean
  canDiscount: boolean
}

export const WatchlistText = 'Watchlist item — authorization required'

const sameTier = (a: NextPriceTier | null, b: NextPriceTier | null): boolean =>
  a === b || (a !== null && b !== null && a.quantityNeeded === b.quantityNeeded && a.price === b.price && a.minimumQuantity === b.minimumQuantity && a.savings === b.savings)

// A line is drawn again only when it or what it shows changed: the cart's
// lines keep their identity while unchanged and its actions are stable.
export const CartLineRow = memo(CartLineRowDrawn, (before, after) => {
  const keys = Object.keys(after) as (keyof CartLineRowProps)[]
  return keys.every((key) => (key === 'nextTier' ? sameTier(before.nextTier, after.nextTier) : before[key] === after[key]))
})

// A line is a handful of elements: its menu is one plain button until pressed,
// its steppers draw their signs in style, and the parts a line seldom has are
// made only where it has them.
function CartLineRowDrawn({ line, nextTier, canAdjustPrice, canDiscount, ...actions }: CartLineRowProps) {
  const money = useMoney()
  const name = lineName(line)
  const combo = isComboLine(line)
  const discount = line.discountAmount ?? 0
  const bulk = line.bulkPurchaseSavings ?? 0
  const original = bulk > 0 ? line.price * line.quantity : grossOf(line)
  return (
    <div role="listitem" className="pos-line">
      <bdi className="pos-line__name">
        {name}
        {line.watched === true && (
          <span className="pos-line__watch" title={WatchlistText} aria-label={WatchlistText} role="img">
            <Eye aria-hidden="true" size={14} />
          </span>
        )}
      </bdi>
      <DeferredRowMenu label="Item options">
        {(trigger) => (
          <Menu defaultOpen trigger={trigger}>
            {canAdjustPrice && !combo && <MenuItem onSelect={() => { actions.onAdjustPrice(line) }}>Adjust price</MenuItem>}
            {canDiscount && <MenuItem onSelect={() => { actions.onDiscount(line) }}>{discount > 0 ? 'Edit Discount' : 'Add Discount'}</MenuItem>}
            {canDiscount && discount > 0 && <MenuItem onSelect={() => { actions.onRemoveDiscount(line) }}>Remove Discount</MenuItem>}
            <MenuItem onSelect={() => { actions.onRemove(line) }}>{combo ? 'Remove combo' : 'Remove item'}</MenuItem>
          </Menu>
        )}
      </DeferredRowMenu>
      <span className="pos-line__unit">
        {money(unitPriceOf(line))}
        {line.priceAdjusted === true && <Badge tone="warning">Adjusted</Badge>}
      </span>
      <QuantityControls
        quantity={line.quantity}
        label={name}
        onDecrease={() => { actions.onDecrease(line) }}
        onIncrease={() => { actions.onIncrease(line) }}
        onEdit={() => { actions.onEditQuantity(line) }}
      />
      <span className="pos-line__total">
        {(discount > 0 || bulk > 0) && <s className="pos-muted">{money(original)}</s>}
        {money(netOf(line))}
      </span>
      {bulk > 0 && <p className="pos-line__note pos-line__note--good">Bulk Price Applied - Save {money(bulk)}</p>}
      {nextTier && (
        <p className="pos-line__note">
          Add {nextTier.quantityNeeded} more for {money(nextTier.price)} each
        </p>
      )}
      {discount > 0 && <p className="pos-line__note pos-line__note--good">Discount −{money(discount)}</p>}
      {combo && <ComboItems items={line.comboItems ?? []} />}
    </div>
  )
}

function ComboItems({ items }: { items: NonNullable<CartLine['comboItems']> }) {
  const [showItems, setShowItems] = useState(false)
  return (
    <>
      <button type="button" className="pos-link pos-line__wide" aria-expanded={showItems} onClick={() => { setShowItems(!showItems) }}>
        {showItems ? 'Hide items' : 'Show items'}
      </button>
      {showItems && (
        <ul className="pos-line__combo">
          {items.map((item) => (
            <li key={String(item.productId)}>
              {item.quantity} × <bdi>{item.name}</bdi>
            </li>
          ))}
        </ul>
      )}
    </>
  )
}
