import { useMemo, useState } from 'react'
import { SearchBar } from '../../../kit/SearchBar.tsx'
import { CartKeys } from '../../../platform/storage/storageKeys.ts'
import { categoriesWithProducts, filterCatalogue, getNextPriceTier, quantityInCart, useCart, type CartCustomer } from '../cart/index.ts'
import { productFromRow } from '../salesProduct.ts'
import { CartPanel } from './CartPanel.tsx'
import { CategoryPicker } from './CategoryPicker.tsx'
import { CustomerPicker } from './CustomerPicker.tsx'
import { ProductGrid } from './ProductGrid.tsx'
import './panels.css'

// The panels put together as a till over a small fixed catalogue, for the
// journeys to look at and drive; the selling screens compose them the same way.

const Names = [
  ['Golden Rice 5kg', 'Groceries', 12500, 40],
  ['Palm Oil 1L', 'Groceries', 2300, 18],
  ['Sugar Cubes', 'Groceries', 950, 0],
  ['Tomato Paste', 'Groceries', 450, 120],
  ['Bottled Water', 'Drinks', 300, 300],
  ['Orange Juice 1L', 'Drinks', 1800, 22],
  ['Malt Drink', 'Drinks', 650, 64],
  ['Bath Soap', 'Household', 700, 35],
  ['Detergent 1kg', 'Household', 2100, 12],
  ['Toothpaste', 'Household', 1200, 9],
  ['Phone Charging', 'Services', 200, 0],
  ['Gift Wrapping', 'Services', 500, 0],
] as const

const Categories = ['Groceries', 'Drinks', 'Household', 'Services'].map((name, index) => ({ id: index + 1, name }))

const Products = Names.map(([name, category, price, stock], index) =>
  productFromRow(
    {
      Id: `p${String(index + 1)}`,
      ItemId: index + 1,
      Type: category === 'Services' ? 1 : 0,
      Description: name,
      Code: `SKU-${String(1001 + index)}`,
      Unit: 'pcs',
      SellingPrice: price,
      CostPrice: Math.round(price * 0.7),
      Quantity: stock,
      TotalQuantity: stock + 10,
      CategoryId: Categories.find((entry) => entry.name === category)?.id ?? 0,
      Category: category,
      Taxable: index % 2 === 0 ? 1 : 0,
    },
    null,
  ),
)

const Customers: CartCustomer[] = [
  { id: 7, name: 'Adaeze Obi', code: 'C-0007', mobileNo: '0803 555 0101', balance: 15000, hasCredit: true, creditLeft: 50000, loyaltyBalance: 120 },
  { id: 8, name: 'Bola Adeyemi', code: 'C-0008', mobileNo: '0802 555 0199', isTaxExempt: true, balance: -2500 },
]

const Rules = { checkStock: true, allowNegative: false, limitNegativeToTotalStock: false, showStock: true }
const Tax = { rate: 7.5, mode: 2 }
const NoLevels = [] as const

export function PanelsPreview() {
  const cart = useCart(CartKeys[0], { rules: Rules, tax: Tax, levels: NoLevels })
  const [search, setSearch] = useState('')
  const [category, setCategory] = useState('all')
  const [picking, setPicking] = useState(false)
  const shown = useMemo(() => {
    const needle = search.trim().toLowerCase()
    return filterCatalogue(Products, { inStockOnly: false, category }).filter((product) => product.description.toLowerCase().includes(needle))
  }, [search, category])
  return (
    <div className="pos-preview">
      <section className="pos-preview__catalogue" aria-label="Catalogue">
        <div className="pos-preview__bar">
          <SearchBar value={search} onChange={setSearch} placeholder="Search products..." size="large" />
        </div>
        <CategoryPicker categories={categoriesWithProducts(Categories, Products).map(({ id, name, count }) => ({ id, name, count }))} selected={category} onSelect={setCategory} allCount={Products.length} />
        <ProductGrid
          products={shown}
          showSalesQuantity
          showImages={false}
          onAdd={(product) => cart.add(product)}
          quantityInCart={(product) => quantityInCart(cart.lines, product.id)}
          onUpdateQuantity={(product, quantity) => cart.setQuantity(product.id, quantity)}
          maxQuantity={(product) => (product.type === 1 ? 999 : product.currentStock)}
          onOpenKeypad={() => undefined}
        />
      </section>
      <CartPanel
        lines={cart.pricedLines}
        customer={cart.customer}
        recalled={cart.recalled}
        terminalMode="checkout"
        total={cart.totals.finalTotal}
        nextTier={(line) => getNextPriceTier(line, NoLevels)}
        canAdjustPrice
        canDiscount
        seesCost
        onSetQuantity={(line, quantity) => cart.setQuantity(line.id, quantity)}
        onRemove={(line) => { cart.remove(line.id) }}
        onAdjustPrice={(line, price) => { cart.adjustPrice(line.id, price) }}
        onLineDiscount={(line, amount) => { cart.setLineDiscount(line.id, amount) }}
        onTotalDiscount={(amount) => { cart.applyTotalDiscount(amount) }}
        onClearDiscounts={cart.clearDiscounts}
        onClearCart={cart.clear}
        onAddToLayaway={() => undefined}
        onRetrieveLayaway={() => undefined}
        onSelectCustomer={() => { setPicking(true) }}
        onClearCustomer={() => { cart.setCustomer(null) }}
        onStartNew={cart.clearRecalled}
        onCheckout={() => undefined}
      />
      <CustomerPicker
        open={picking}
        onClose={() => { setPicking(false) }}
        onSelect={cart.setCustomer}
        loadCustomers={() => Promise.resolve(Customers)}
        createCustomer={() => Promise.resolve({ success: false, error: 'Creating customers is not part of this preview.' })}
      />
    </div>
  )
}
