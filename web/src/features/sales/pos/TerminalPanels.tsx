import { Minus, Plus, Trash2 } from 'lucide-react'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { SearchBar } from '../../../kit/SearchBar.tsx'
import { useEffect, useMemo, useState } from 'react'
import { fetchStores } from '../salesReads.ts'
import type { SalesStore } from '../salesModel.ts'
import { lineName } from '../cart/index.ts'
import { getCurrentStore, setCurrentStore } from '../selections.ts'
import { useSalesCatalogue } from '../useSalesCatalogue.ts'
import type { TerminalPanelsProps } from './SalesTerminal.tsx'

// The catalogue grid and the cart with its totals, side by side.
export function TerminalPanels({ settings, cart, money, onCheckout }: TerminalPanelsProps) {
  const [store, setStore] = useState<SalesStore | null>(getCurrentStore)
  // Until a store is chosen the till sells from the outlet's first shop.
  useEffect(() => {
    if (store !== null) return
    let live = true
    void fetchStores().then((stores) => {
      const first = (stores as SalesStore[]).at(0)
      if (!live || first === undefined) return
      setCurrentStore(first)
      setStore(first)
    })
    return () => {
      live = false
    }
  }, [store])
  const { products, isLoading } = useSalesCatalogue({ store, labMode: settings.labMode, wholesaleMode: settings.wholesaleMode })
  const [search, setSearch] = useState('')
  const shown = useMemo(() => {
    const needle = search.trim().toLowerCase()
    return products.filter((product) => `${product.description} ${product.code}`.toLowerCase().includes(needle)).slice(0, 100)
  }, [products, search])
  return (
    <div className="terminal__body">
      <section className="terminal__catalogue" aria-label="Products">
        <SearchBar value={search} onChange={setSearch} placeholder="Search products..." />
        {isLoading ? <p>Loading products…</p> : null}
        <div className="product-grid">
          {shown.map((product) => (
            <button key={product.id} type="button" className="product-tile" onClick={() => cart.add(product)}>
              <span className="product-tile__name">{product.description || product.name}</span>
              <span className="product-tile__price">{money(product.sellingPrice)}</span>
              <span className="product-tile__stock">
                {product.type === 1 ? 'Service - Always Available' : `${String(product.currentStock)} / ${String(product.totalStock)} ${product.unit}`}
              </span>
            </button>
          ))}
        </div>
      </section>
      <aside className="terminal__cart" aria-label="Cart">
        <ul className="cart-lines">
          {cart.pricedLines.length === 0 ? (
            <li className="cart-lines__empty">
              <strong>Your cart is empty</strong>
              <span>Add products to get started</span>
            </li>
          ) : null}
          {cart.pricedLines.map((line) => (
            <li key={line.id} className="cart-line">
              <span className="cart-line__name">{lineName(line)}</span>
              <span className="cart-line__amount">{money((line.effectivePrice ?? line.price) * line.quantity - (line.discountAmount ?? 0))}</span>
              <span className="cart-line__controls">
                <IconButton label="Decrease quantity" size="sm" icon={<Minus size={14} aria-hidden="true" />} onClick={() => cart.setQuantity(line.id, line.quantity - 1)} />
                <span className="cart-line__quantity">{line.quantity}</span>
                <IconButton label="Increase quantity" size="sm" icon={<Plus size={14} aria-hidden="true" />} onClick={() => cart.setQuantity(line.id, line.quantity + 1)} />
                <span className="cart-line__unit">× {money(line.effectivePrice ?? line.price)}</span>
                <IconButton label="Remove item" size="sm" variant="ghost" icon={<Trash2 size={14} aria-hidden="true" />} onClick={() => {
                  cart.remove(line.id)
                }} />
              </span>
            </li>
          ))}
        </ul>
        <div className="cart-footer">
          <div className="cart-footer__total">
            <span>Total</span>
            <strong data-testid="cart-total">{money(cart.totals.finalTotal)}</strong>
          </div>
          <Button variant="primary" size="lg" disabled={cart.lines.length === 0} onClick={onCheckout}>
            Checkout · {money(cart.totals.finalTotal)}
          </Button>
        </div>
      </aside>
    </div>
  )
}
