import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Input } from '../../kit/Field.tsx'
import { quantityText } from '../format/formatters.ts'
import { stockAt, type PurchaseProduct } from './purchaseProducts.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import './stockLines.css'

interface Props {
  products: readonly PurchaseProduct[]
  storeId: number | null
  // Products already in the list are edited rather than added.
  added: ReadonlySet<number>
  onPick: (product: PurchaseProduct) => void
  loading?: boolean
  failed?: boolean
  // Nothing can be picked while the lines are locked.
  disabled?: boolean
}

const matches = (product: PurchaseProduct, search: string): boolean =>
  search === '' || [product.description, product.code, product.barcode].some((text) => text.toLowerCase().includes(search))

// The products a line can be made of, found by name, code or barcode.
export function ProductList({ products, storeId, added, onPick, loading = false, failed = false, disabled = false }: Props) {
  const [search, setSearch] = useState('')
  const shown = products.filter((product) => matches(product, search.trim().toLowerCase()))
  return (
    <section className="stock-lines__products" aria-label="Products">
      <Input type="search" aria-label="Search products" placeholder="Search products by name, code or barcode..." value={search} onChange={(event) => { setSearch(event.target.value) }} />
      {failed && <p className="kit-field__error">Products could not be loaded.</p>}
      {loading && <p className="muted">Loading products…</p>}
      {!loading && !failed && shown.length === 0 && <p className="muted">No products match.</p>}
      <ul className="stock-lines__product-list">
        {shown.map((product) => (
          <li key={product.id} className="stock-lines__product">
            <span className="stock-lines__product-text">
              <strong>{product.description}</strong>
              <span className="muted">
                {product.code} · Stock {quantityText(stockAt(product, storeId) ?? product.totalStock)}
              </span>
            </span>
            <Button size="sm" disabled={disabled} variant={added.has(product.id) ? 'secondary' : 'primary'} aria-label={`${added.has(product.id) ? 'Edit' : 'Select'} ${isolatedText(product.description)}`} onClick={() => { onPick(product) }}>
              {added.has(product.id) ? 'Edit' : 'Select'}
            </Button>
          </li>
        ))}
      </ul>
    </section>
  )
}
