import { useEffect, useLayoutEffect, useMemo, useRef, useState, type ReactNode } from 'react'
import { MoreHorizontal, ShoppingCart, X } from 'lucide-react'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { Menu, MenuItem } from '../../../kit/Menu.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { grossOf, lineDiscountsOf, lineName, unitPriceOf, type CartCustomer, type CartLine, type NextPriceTier, type RecalledDocument } from '../cart/index.ts'
import { CartHeader } from './CartHeader.tsx'
import { CartLineRow, type CartLineActions } from './CartLineRow.tsx'
import { DiscountKeypad } from './DiscountKeypad.tsx'
import { PriceKeypad } from './PriceKeypad.tsx'
import { QuantityKeypad } from './QuantityKeypad.tsx'
import { useMoney } from './useMoney.ts'

export interface CartPanelProps {
  // The lines with their effective prices.
  lines: readonly CartLine[]
  customer: CartCustomer | null
  recalled: RecalledDocument | null
  terminalMode: 'checkout' | 'save'
  // The cart's final total (the money module's cart totals).
  total: number
  nextTier: (line: CartLine) => NextPriceTier | null
  // Role 167 with price adjustment on; role 20; roles 187 or 250.
  canAdjustPrice: boolean
  canDiscount: boolean
  // Why the last "Checkout" did not open the checkout, shown beside it.
  checkoutRefusal?: string | null
  // A write of this cart whose outcome is not known, with its ways on.
  notice?: ReactNode
  // The outlet's maximum discount in percent, for a line and the whole cart.
  maxDiscountPercent?: number
  seesCost: boolean
  onSetQuantity: (line: CartLine, quantity: number, options?: { resetPrice?: boolean }) => void
  onRemove: (line: CartLine) => void
  onAdjustPrice: (line: CartLine, price: number) => void
  onLineDiscount: (line: CartLine, amount: number) => void
  onTotalDiscount: (amount: number) => void
  onClearDiscounts: () => void
  onClearCart: () => void
  onAddToLayaway: () => void
  onRetrieveLayaway: () => void
  onSelectCustomer: () => void
  onClearCustomer: () => void
  onStartNew: () => void
  onCheckout: () => void
  checkoutDisabled?: boolean
}

// The lines in runs of 25, each run skipped whole while out of view: a long
// cart then costs the frame a few boxes instead of one per line.
const ChunkSize = 25
const chunksOf = (lines: readonly CartLine[]): CartLine[][] => {
  const chunks: CartLine[][] = []
  for (let start = 0; start < lines.length; start += ChunkSize) chunks.push(lines.slice(start, start + ChunkSize))
  return chunks
}

type Pad = { kind: 'quantity' | 'price' | 'discount'; line: CartLine } | { kind: 'total' } | null

export function CartPanel(props: CartPanelProps) {
  const { lines, total, onSetQuantity } = props
  const money = useMoney()
  const [pad, setPad] = useState<Pad>(null)
  const list = useRef<HTMLDivElement>(null)
  const count = useRef(lines.length)

  // A new line scrolls into view as the frame is drawn: asking for its place
  // at once would lay the page out an extra time for every added line.
  useEffect(() => {
    const grew = lines.length > count.current
    count.current = lines.length
    if (!grew) return
    const frame = requestAnimationFrame(() => {
      const last = list.current?.lastElementChild?.lastElementChild
      // Not every engine the tests run in can scroll.
      if (last && 'scrollIntoView' in last) last.scrollIntoView({ block: 'nearest' })
    })
    return () => {
      cancelAnimationFrame(frame)
    }
  }, [lines.length])

  // One set of line actions for the panel's life, reading the latest handlers.
  const handlers = useRef({ onSetQuantity, onLineDiscount: props.onLineDiscount, onRemove: props.onRemove })
  useLayoutEffect(() => {
    handlers.current = { onSetQuantity, onLineDiscount: props.onLineDiscount, onRemove: props.onRemove }
  })
  const lineActions = useMemo<CartLineActions>(
    () => ({
      onIncrease: (chosen) => { handlers.current.onSetQuantity(chosen, chosen.quantity + 1) },
      onDecrease: (chosen) => { handlers.current.onSetQuantity(chosen, chosen.quantity - 1) },
      onEditQuantity: (chosen) => { setPad({ kind: 'quantity', line: chosen }) },
      onAdjustPrice: (chosen) => { setPad({ kind: 'price', line: chosen }) },
      onDiscount: (chosen) => { setPad({ kind: 'discount', line: chosen }) },
      onRemoveDiscount: (chosen) => { handlers.current.onLineDiscount(chosen, 0) },
      onRemove: (chosen) => { handlers.current.onRemove(chosen) },
    }),
    [],
  )

  const close = () => { setPad(null) }
  const cartGross = lines.reduce((sum, line) => sum + grossOf(line), 0)
  const hasDiscounts = lineDiscountsOf(lines) > 0

  return (
    <section className="pos-cart" aria-label="Cart">
      <CartHeader
        customer={props.customer}
        recalled={props.recalled}
        terminalMode={props.terminalMode}
        onSelectCustomer={props.onSelectCustomer}
        onClearCustomer={props.onClearCustomer}
        onStartNew={props.onStartNew}
      />
      <div className="pos-cart__bar">
        <h2 className="pos-cart__title">
          <ShoppingCart aria-hidden="true" size={18} /> Cart
          <span className="pos-muted">({lines.length})</span>
        </h2>
        {hasDiscounts && <IconButton size="sm" label="Remove all discounts" icon={<X aria-hidden="true" size={16} />} onClick={props.onClearDiscounts} />}
        <Menu trigger={<IconButton size="sm" label="Cart options" icon={<MoreHorizontal aria-hidden="true" size={18} />} />}>
          {props.canDiscount && <MenuItem onSelect={() => { if (lines.length > 0) setPad({ kind: 'total' }) }}>Total Discount</MenuItem>}
          <MenuItem onSelect={props.onClearDiscounts}>Clear All Discounts</MenuItem>
          <MenuItem onSelect={props.onClearCart}>Clear Cart</MenuItem>
          <MenuItem onSelect={props.onAddToLayaway}>Add to Layaway</MenuItem>
          <MenuItem onSelect={props.onRetrieveLayaway}>Retrieve Layaway</MenuItem>
        </Menu>
      </div>
      {lines.length === 0 ? (
        <div className="pos-cart__empty">
          <StateMessage kind="empty" title="Your cart is empty">
            <p>Add products to get started</p>
          </StateMessage>
        </div>
      ) : (
        <div className="pos-cart__lines" ref={list} role="list" aria-label="Cart lines">
          {chunksOf(lines).map((chunk, index) => (
            <div key={index} className="pos-cart__chunk">
              {chunk.map((line) => (
                <CartLineRow
                  key={line.id}
                  line={line}
                  nextTier={props.nextTier(line)}
                  canAdjustPrice={props.canAdjustPrice}
                  canDiscount={props.canDiscount}
                  {...lineActions}
                />
              ))}
            </div>
          ))}
        </div>
      )}
      <footer className="pos-cart__footer">
        <div className="pos-cart__total">
          <span>Total</span>
          <strong data-testid="cart-total">{money(total)}</strong>
        </div>
        {props.notice}
        {props.checkoutRefusal ? (
          <p className="pos-cart__refusal" role="alert">
            {props.checkoutRefusal}
          </p>
        ) : null}
        <Button variant="primary" size="lg" className="pos-cart__checkout" disabled={lines.length === 0 || props.checkoutDisabled === true} onClick={props.onCheckout}>
          Checkout · {money(total)}
        </Button>
      </footer>
      {pad?.kind === 'quantity' && (
        <QuantityKeypad
          open
          onClose={close}
          initial={pad.line.quantity}
          allowFractions={pad.line.allowFractions === true}
          productName={lineName(pad.line)}
          onConfirm={(quantity) => {
            onSetQuantity(pad.line, quantity)
            close()
          }}
        />
      )}
      {pad?.kind === 'price' && (
        <PriceKeypad
          open
          onClose={close}
          productName={lineName(pad.line)}
          currentPrice={unitPriceOf(pad.line)}
          costPrice={pad.line.costPrice ?? 0}
          seesCost={props.seesCost}
          onApply={(price) => {
            props.onAdjustPrice(pad.line, price)
            close()
          }}
        />
      )}
      {pad?.kind === 'discount' && (
        <DiscountKeypad
          open
          onClose={close}
          label={lineName(pad.line)}
          gross={grossOf(pad.line)}
          initialAmount={pad.line.discountAmount ?? 0}
          maxPercent={props.maxDiscountPercent}
          onApply={({ discountAmount }) => {
            props.onLineDiscount(pad.line, discountAmount)
            close()
          }}
        />
      )}
      {pad?.kind === 'total' && (
        <DiscountKeypad
          open
          onClose={close}
          label="Cart total"
          gross={cartGross}
          maxPercent={props.maxDiscountPercent}
          onApply={({ discountAmount }) => {
            props.onTotalDiscount(discountAmount)
            close()
          }}
        />
      )}
    </section>
  )
}
