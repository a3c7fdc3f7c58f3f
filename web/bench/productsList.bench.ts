import { test } from 'vitest'
import { catalogueLists, filterGrouped, filterProducts, NoFilters, sortRows } from '../src/features/catalogue/productList.ts'
import { ProductSummaryList } from '../src/features/catalogue/productRecords.ts'
import { ms, percentile, timed } from './timing.ts'

// The products list of 10,000 products: each keystroke of the search filters
// every tab's list (sorted once per sort, so a keystroke only filters), beside a plain array filter of the
// names. A keystroke must stay under one frame (16 ms). Run by hand:
// npx vitest run --config vitest.bench.config.ts bench/productsList.bench.ts

const FrameMs = 16
const Size = 10_000
const Rounds = 20
const Keystrokes = ['m', 'mi', 'mil', 'milk', 'milk ', 'milk 1', 'milk', 'p', 'p0', 'p01', 'p012', 'groc', 'harv']
const Words = ['Milk', 'Bread', 'Rice', 'Sugar', 'Tea', 'Soap', 'Oil', 'Salt', 'Juice', 'Beans']

const wire = Array.from({ length: Size }, (_, index) => ({
  ProductId: index + 1,
  Code: `P${String(index).padStart(5, '0')}`,
  Description: `${Words[index % Words.length]} ${String(index % 97)} pack ${String(index)}`,
  Category: index % 3 === 0 ? 'Groceries' : index % 3 === 1 ? 'Bakery' : '',
  Manufacturer: index % 5 === 0 ? 'Harvest Mills' : 'Dornvale Foods',
  Price: (index % 400) * 25,
  CostPrice: (index % 400) * 20,
  BrandId: index % 10 === 0 ? Math.floor(index / 40) + 1 : 0,
  Brand: index % 10 === 0 ? `Brand ${String(Math.floor(index / 40))}` : '',
  Active: index % 50 === 0 ? '0' : '1',
  Taxable: index % 2 === 0 ? 'True' : '0',
  Tags: index % 7 === 0 ? 'Large, Red' : '',
}))

test('products list filter and sort per keystroke', { timeout: 120_000 }, () => {
  const products = ProductSummaryList.parse(wire)
  let lists = catalogueLists(products)
  const loading = timed(() => {
    lists = catalogueLists(products)
  })
  const sort = { key: 'description', direction: 'asc' } as const
  const sorting = timed(() => [lists.grouped, lists.active, lists.variants, lists.inactive].map((list) => sortRows(list, sort)))
  // A keystroke as the page runs it: every tab's count and the shown tab's rows.
  const keystrokes: number[] = []
  const plain: number[] = []
  for (let round = 0; round < Rounds; round += 1) {
    for (const search of Keystrokes) {
      const filters = { ...NoFilters, search }
      keystrokes.push(
        timed(() => [
          filterGrouped(sortRows(lists.grouped, sort), products, filters),
          filterProducts(sortRows(lists.active, sort), filters),
          filterProducts(sortRows(lists.variants, sort), filters),
          filterProducts(sortRows(lists.inactive, sort), filters),
        ]),
      )
      plain.push(timed(() => lists.active.filter((product) => product.description.toLowerCase().includes(search))))
    }
  }
  const p95 = percentile(keystrokes, 0.95)
  console.log(
    [
      `products list of ${String(products.length)} products`,
      `tab lists built once in ${ms(loading)}; sorted once by name in ${ms(sorting)}`,
      `keystroke (all five tab counts, rows sorted): median ${ms(percentile(keystrokes, 0.5))}, p95 ${ms(p95)}, max ${ms(Math.max(...keystrokes))}`,
      `plain array filter of the names: median ${ms(percentile(plain, 0.5))}, p95 ${ms(percentile(plain, 0.95))}`,
      `ratio keystroke / plain filter (median): ${(percentile(keystrokes, 0.5) / percentile(plain, 0.5)).toFixed(2)}`,
      `keystroke p95 ${p95 < FrameMs ? 'within' : 'OVER'} the ${String(FrameMs)} ms frame`,
    ].join('\n'),
  )
})
