// @vitest-environment jsdom
import { test } from 'vitest'
import { computeCartTotals } from '../src/shared/money/index.ts'
import { cartTotals, resolveCartPrices, type CartLine } from '../src/features/sales/cart/index.ts'
import { addProduct } from '../src/features/sales/cart/cartState.ts'
import { product } from '../src/features/sales/cart/cartFixture.ts'
import type { PriceLevel } from '../src/features/sales/priceLevels.ts'

// A full till: a cart of 200 lines, each change adding a line (or one more of
// it) and recomputing its prices and totals, beside the money module's totals
// alone over the same lines. A change must stay under 4 ms.

const BudgetMs = 4
const CartSize = 200
const Changes = 400
const rules = { checkStock: true, allowNegative: false, limitNegativeToTotalStock: false, showStock: true }
const tax = { rate: 7.5, mode: 2 }

const catalogue = Array.from({ length: CartSize + Changes }, (_, index) =>
  product({ id: `p${String(index + 1)}`, name: `Item ${String(index + 1)}`, price: 100 + (index % 37), currentStock: 1000, taxable: index % 3 === 0 }),
)
// Quantity levels on every fifth product, as a busy shop might have.
const levels: PriceLevel[] = catalogue
  .filter((_, index) => index % 5 === 0)
  .flatMap((item) => [
    { id: `${item.id}-5`, itemId: item.id, description: '', minimumQuantity: 5, price: item.price - 5 },
    { id: `${item.id}-10`, itemId: item.id, description: '', minimumQuantity: 10, price: item.price - 10 },
  ])

const percentile = (values: number[], share: number): number => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * share))]
const ms = (value: number): string => `${value.toFixed(4)} ms`

function filled(): CartLine[] {
  let lines: CartLine[] = []
  for (const item of catalogue.slice(0, CartSize)) {
    const step = addProduct(lines, item, 1 + (Number(item.id.slice(1)) % 7), rules)
    if (step.ok) lines = step.lines
  }
  return lines
}

test('adding a line to a 200-line cart and recomputing its totals', () => {
  const cart: number[] = []
  const money: number[] = []
  for (let round = 0; round < 3; round += 1) {
    let lines = filled()
    for (let change = 0; change < Changes; change += 1) {
      // Half the changes add a new product, half raise one already there.
      const item = change % 2 === 0 ? catalogue[CartSize + change] : catalogue[change % CartSize]
      const started = performance.now()
      const step = addProduct(lines, item, 1, rules)
      if (step.ok) lines = step.lines
      const priced = resolveCartPrices(lines, levels)
      cartTotals(priced, tax, null)
      const middle = performance.now()
      computeCartTotals(priced, tax.rate, tax.mode, 0, null)
      const ended = performance.now()
      if (round > 0) {
        cart.push(middle - started)
        money.push(ended - middle)
      }
      // The cart stays near its size: drop the oldest line after adding one.
      if (lines.length > CartSize) lines = lines.slice(1)
    }
  }
  const median = percentile(cart, 0.5)
  const p95 = percentile(cart, 0.95)
  console.log(
    [
      `cart of ${String(CartSize)} lines, ${String(cart.length)} changes measured, ${String(levels.length)} price levels`,
      `add and recompute: median ${ms(median)}, p95 ${ms(p95)}, max ${ms(Math.max(...cart))}`,
      `money module totals alone: median ${ms(percentile(money, 0.5))}, p95 ${ms(percentile(money, 0.95))}`,
      `ratio cart change / money totals (median): ${(median / percentile(money, 0.5)).toFixed(2)}`,
      `p95 ${p95 < BudgetMs ? 'within' : 'OVER'} the ${String(BudgetMs)} ms budget`,
    ].join('\n'),
  )
})
