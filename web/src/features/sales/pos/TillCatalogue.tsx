import { useQuery } from '@tanstack/react-query'
import { useMemo, useRef, useState, type ReactNode } from 'react'
import { Select } from '../../../kit/Field.tsx'
import { SearchBar } from '../../../kit/SearchBar.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { useTypeToSearch } from '../../../kit/useTypeToSearch.ts'
import { categoriesWithProducts, DefaultSort, maxQuantity, NoProductMatchText, quantitiesInCart, sortOptions, type CartApi, type CartRules, type SortId } from '../cart/index.ts'
import { CategoryPicker, ProductGrid, QuantityKeypad } from '../panels/index.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { SalesQueries } from '../salesQueries.ts'
import { TillSelection } from './TillSelection.tsx'
import { useTillShelf } from './tillShelf.ts'

interface Props {
  products: readonly SalesProduct[]
  cart: CartApi
  rules: CartRules
  showImages: boolean
  // The sales menu beside the search.
  menu: ReactNode
}

// The catalogue half of the till: the search (a scanner's code and Enter adds
// the first product), the category and stock filters, the order, and the grid
// with its quantity keypad.
export function TillCatalogue({ products, cart, rules, showImages, menu }: Props) {
  const [search, setSearch] = useState('')
  const [category, setCategory] = useState('all')
  const [inStockOnly, setInStockOnly] = useState(false)
  const [sort, setSort] = useState<SortId>(DefaultSort)
  const [keypadFor, setKeypadFor] = useState<SalesProduct | null>(null)
  const searchField = useRef<HTMLInputElement>(null)
  useTypeToSearch(searchField, { value: search, onChange: setSearch })
  const categories = useQuery(SalesQueries.categories())
  const shown = useTillShelf(products, { category, inStockOnly, sort }, search)
  // Counted over the whole catalogue: once per catalogue, not for every change of the cart.
  const categoryChoices = useMemo(
    () => categoriesWithProducts((categories.data ?? []).map((entry) => ({ id: entry.id, name: entry.description })), products),
    [categories.data, products],
  )
  const inCart = useMemo(() => quantitiesInCart(cart.lines), [cart.lines])
  const lineOf = (productId: string) => cart.lines.find((line) => (line.productKey ?? line.id) === productId)
  const setQuantity = (product: SalesProduct, quantity: number): void => {
    const line = lineOf(product.id)
    if (!line) return
    if (quantity <= 0) cart.remove(line.id)
    else cart.setQuantity(line.id, quantity)
  }
  const addFirst = (): void => {
    if (search.trim() === '') return
    const first = shown.at(0)
    if (first === undefined) {
      showToast(NoProductMatchText, 'warning')
      return
    }
    // The next scan starts from an empty field.
    if (cart.add(first, 1, { announce: true }).ok) setSearch('')
  }
  return (
    <section className="terminal__catalogue" aria-label="Products">
      <div className="terminal__search">
        <SearchBar value={search} onChange={setSearch} placeholder="Search products..." inputRef={searchField} onEnter={addFirst} />
        {menu}
      </div>
      <div className="terminal__filters">
        <CategoryPicker
          categories={categoryChoices}
          selected={category}
          onSelect={setCategory}
          allCount={products.length}
        />
        <label className="terminal__stock-only">
          <input
            type="checkbox"
            checked={inStockOnly}
            onChange={(event) => {
              setInStockOnly(event.target.checked)
            }}
          />
          Show in-stock only
        </label>
        <Select
          className="terminal__sort"
          aria-label="Sort products"
          value={sort}
          onChange={(event) => {
            setSort(event.target.value as SortId)
          }}
        >
          {sortOptions(rules.showStock).map((option) => (
            <option key={option.id} value={option.id}>
              {option.label}
            </option>
          ))}
        </Select>
      </div>
      <TillSelection products={products} cart={cart} rules={rules} />
      <div className="terminal__grid">
        <ProductGrid
          products={shown}
          onAdd={(product) => cart.add(product)}
          quantityInCart={(product) => inCart.get(product.id) ?? 0}
          onUpdateQuantity={setQuantity}
          maxQuantity={(product) => maxQuantity(product, rules)}
          onOpenKeypad={setKeypadFor}
          showSalesQuantity={rules.showStock}
          showImages={showImages}
          selection={cart.selection}
          onToggleSelect={(product) => {
            cart.setSelection(cart.selection.includes(product.id) ? cart.selection.filter((id) => id !== product.id) : [...cart.selection, product.id])
          }}
        />
      </div>
      {keypadFor !== null ? (
        <QuantityKeypad
          open
          onClose={() => {
            setKeypadFor(null)
          }}
          initial={inCart.get(keypadFor.id) ?? 0}
          allowFractions={keypadFor.allowFractions}
          productName={keypadFor.description || keypadFor.name}
          onConfirm={(quantity) => {
            setQuantity(keypadFor, quantity)
            setKeypadFor(null)
          }}
        />
      ) : null}
    </section>
  )
}
