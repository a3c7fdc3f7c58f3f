import { memo, useMemo, useRef, useState, type UIEvent } from 'react'
import { Check, PackageSearch, TriangleAlert } from 'lucide-react'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { useSteadyCallback } from '../../../kit/useSteadyCallback.ts'
import { slotKey, useSlotFocus } from '../../../kit/useSlotFocus.ts'
import { safeImageAddress } from '../../../platform/links/safeAddress.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { levelAboveText, stockText } from './panelTexts.ts'
import { QuantityControls } from './QuantityControls.tsx'
import { useMoney } from './useMoney.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

export const ProductBatch = 100
const NearEndPx = 100

export interface ProductGridProps {
  products: readonly SalesProduct[]
  view?: 'grid' | 'list'
  onAdd: (product: SalesProduct) => void
  quantityInCart: (product: SalesProduct) => number
  // The cart line's quantity set; 0 removes it (the screen decides).
  onUpdateQuantity: (product: SalesProduct, quantity: number) => void
  maxQuantity: (product: SalesProduct) => number
  // The unit price shown, after levels and profile; the product's own price by default.
  priceOf?: (product: SalesProduct) => number
  // The highest level price above the unit price, for the warning.
  levelAbovePrice?: (product: SalesProduct) => boolean
  onOpenKeypad: (product: SalesProduct) => void
  selection?: readonly string[]
  onToggleSelect?: (product: SalesProduct) => void
  showSalesQuantity: boolean
  showImages?: boolean
  batchSize?: number
}

const stockTone = (value: number): string => (value > 0 ? 'pos-stock--positive' : value === 0 ? 'pos-stock--zero' : 'pos-stock--negative')

// The catalogue drawn 100 products at a time, 100 more whenever the end comes into view.
export function ProductGrid(props: ProductGridProps) {
  const { products, view = 'grid', batchSize = ProductBatch, onToggleSelect } = props
  const onAdd = useSteadyCallback(props.onAdd)
  const onUpdateQuantity = useSteadyCallback(props.onUpdateQuantity)
  const onOpenKeypad = useSteadyCallback(props.onOpenKeypad)
  const onToggle = useSteadyCallback((product: SalesProduct) => onToggleSelect?.(product))
  const selectable = onToggleSelect !== undefined
  const actions = useMemo<TileActions>(() => ({ onAdd, onUpdateQuantity, onOpenKeypad, onToggleSelect: selectable ? onToggle : undefined }), [onAdd, onUpdateQuantity, onOpenKeypad, onToggle, selectable])
  const list = useRef<HTMLUListElement>(null)
  // A refresh under a focused tile can show another product in its place.
  const onFocus = useSlotFocus(list)
  const [shown, setShown] = useState({ list: products, count: batchSize })
  // A new list starts again from the first batch.
  if (shown.list !== products) setShown({ list: products, count: batchSize })
  const count = shown.list === products ? shown.count : batchSize

  const onScroll = (event: UIEvent<HTMLDivElement>) => {
    const box = event.currentTarget
    if (count < products.length && box.scrollHeight - box.scrollTop - box.clientHeight <= NearEndPx) setShown({ list: products, count: count + batchSize })
  }

  if (products.length === 0) {
    return (
      <div className="pos-products pos-products--empty">
        <StateMessage kind="empty" title="No products found">
          <p>Try adjusting your search or category filter</p>
        </StateMessage>
      </div>
    )
  }
  return (
    <div className={`pos-products pos-products--${view}`} onScroll={onScroll} data-testid="product-list">
      <ul ref={list} className={view === 'grid' ? 'pos-grid' : 'pos-list'} aria-label="Products" onFocus={onFocus}>
        {/* Keyed by place, not by product: a keystroke that replaces the
            products shown rewrites the texts of the tiles already drawn
            instead of removing them all and making new ones. */}
        {products.slice(0, count).map((product, place) => (
          <ProductTile
            key={place}
            product={product}
            inCart={props.quantityInCart(product)}
            max={props.maxQuantity(product)}
            price={props.priceOf ? props.priceOf(product) : product.sellingPrice || product.price}
            levelAbove={props.levelAbovePrice?.(product) === true}
            selected={props.selection?.includes(product.id) === true}
            showSalesQuantity={props.showSalesQuantity}
            showImages={props.showImages ?? true}
            actions={actions}
          />
        ))}
      </ul>
      {count < products.length && (
        <p className="pos-products__more" role="status">
          <PackageSearch aria-hidden="true" size={16} /> Showing {count} of {products.length}
        </p>
      )}
    </div>
  )
}

type TileActions = Pick<ProductGridProps, 'onAdd' | 'onUpdateQuantity' | 'onOpenKeypad' | 'onToggleSelect'>

interface TileProps {
  product: SalesProduct
  inCart: number
  max: number
  price: number
  levelAbove: boolean
  selected: boolean
  showSalesQuantity: boolean
  showImages: boolean
  actions: TileActions
}

// A picture that does not load (offline, or gone from the server) leaves the
// empty box in its place, not the browser's broken-image sign.
function TileImage({ address }: { address: string }) {
  const [failed, setFailed] = useState(false)
  if (failed) return <span className="pos-tile__image" aria-hidden="true" />
  return <img className="pos-tile__image" src={address} alt="" loading="lazy" onError={() => { setFailed(true) }} />
}

// A tile is drawn again only when what it shows changed: a change of the cart
// redraws the tiles of the products it touched.
const ProductTile = memo(function ProductTile({ product, inCart, max, price, levelAbove, selected, showSalesQuantity, showImages, actions }: TileProps) {
  const { onAdd, onUpdateQuantity, onOpenKeypad, onToggleSelect } = actions
  const money = useMoney()
  // Read only where pictures show: a hundred tiles each parsing an address is
  // felt in every keystroke that replaces them.
  const image = showImages ? safeImageAddress(product.image) : null
  const name = product.description || product.name
  return (
    <li {...slotKey(product.id)} className={`pos-tile ${inCart > 0 ? 'pos-tile--in-cart' : ''} ${selected ? 'pos-tile--selected' : ''}`}>
      {/* Named by what it shows, "Add" first: a spoken command matches the visible text.
          The spaces keep the parts apart in the name; a flex row does not draw them. */}
      <button type="button" className="pos-tile__add" onClick={() => { onAdd(product) }}>
        <span className="kit-visually-hidden">Add</span>{' '}
        {/* A place shows another product after a search: its picture starts afresh. */}
        {image !== null && <TileImage key={image} address={image} />}
        <bdi className="pos-tile__name">{name}</bdi>{' '}
        <span className="pos-tile__code">{product.code}</span>{' '}
        <span className="pos-tile__price">{money(price)}</span>
        {showSalesQuantity && (
          <>
            {' '}
            <span className={`pos-stock ${product.type === 1 ? 'pos-stock--service' : stockTone(product.currentStock)}`}>{stockText(product)}</span>
          </>
        )}
      </button>
      {levelAbove && (
        <p className="pos-tile__warning">
          <TriangleAlert aria-hidden="true" size={14} /> {levelAboveText(money(product.sellingPrice || product.price))}
        </p>
      )}
      {onToggleSelect && (
        <button type="button" className="pos-tile__select" aria-pressed={selected} aria-label={`Select ${isolatedText(name)}`} onClick={() => { onToggleSelect(product) }}>
          {selected && <Check aria-hidden="true" size={14} />}
        </button>
      )}
      {inCart > 0 && (
        <div className="pos-tile__qty">
          <QuantityControls
            quantity={inCart}
            min={0}
            max={max}
            label={name}
            onDecrease={() => { onUpdateQuantity(product, inCart - 1) }}
            onIncrease={() => { onAdd(product) }}
            onEdit={() => { onOpenKeypad(product) }}
          />
        </div>
      )}
    </li>
  )
})
