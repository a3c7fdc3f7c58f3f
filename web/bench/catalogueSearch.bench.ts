import { test } from 'vitest'
import { rebuildRows } from '../src/platform/api/compressedRows.ts'
import { filterProducts } from '../src/platform/storage/catalogueStore.ts'
import { LocalDatabase } from '../src/platform/storage/localDatabase.ts'
import { prepareCatalogueSearch } from '../src/features/sales/catalogueSearch.ts'
import { catalogueQuery, catalogueTable, LargeCatalogueSize, seedProducts } from '../src/features/sales/fakeService/fakeCatalogue.ts'
import { productFromRow } from '../src/features/sales/salesProduct.ts'
import { ms, percentile, timed } from './timing.ts'

// The till's catalogue of 10,000 products: loaded from the local database once,
// then searched on every keystroke, beside a plain array filter over the same
// rows. A keystroke's search must stay under one frame (16 ms).

const FrameMs = 16
const Rounds = 20
// What a cashier types, one keystroke at a time, with a correction.
const Keystrokes = ['g', 'go', 'gol', 'gold', 'golde', 'golden', 'golden ', 'golden r', 'golden ri', 'golden ric', 'golden r', 'golden ri', 'p', 'p0', 'p01', 'p012']


test('catalogue load and keystroke search', async () => {
  const table = catalogueTable(seedProducts(LargeCatalogueSize), catalogueQuery(new URLSearchParams()))
  const rows = rebuildRows(table.fields, table.data).map((row) => productFromRow(row, null))
  await LocalDatabase.applyProductResponse(rows as unknown as Record<string, unknown>[], { replace: true })

  const loads: number[] = []
  let loaded: Record<string, unknown>[] = []
  for (let round = 0; round < 5; round += 1) {
    const started = performance.now()
    loaded = await LocalDatabase.getProducts()
    loads.push(performance.now() - started)
  }
  const preparing = timed(() => prepareCatalogueSearch(loaded))

  const prepared: number[] = []
  const plain: number[] = []
  for (let round = 0; round < Rounds; round += 1) {
    const { search } = prepareCatalogueSearch(loaded)
    for (const text of Keystrokes) {
      prepared.push(timed(() => search(text)))
      plain.push(timed(() => filterProducts(loaded, { searchQuery: text })))
    }
  }
  const keystroke = percentile(prepared, 0.95)
  console.log(
    [
      `catalogue of ${String(loaded.length)} products`,
      `load from the local database: median ${ms(percentile(loads, 0.5))}; search prepared once in ${ms(preparing)}`,
      `keystroke search: median ${ms(percentile(prepared, 0.5))}, p95 ${ms(keystroke)}, max ${ms(Math.max(...prepared))}`,
      `plain array filter: median ${ms(percentile(plain, 0.5))}, p95 ${ms(percentile(plain, 0.95))}`,
      `ratio search / plain filter (median): ${(percentile(prepared, 0.5) / percentile(plain, 0.5)).toFixed(3)}`,
      `keystroke p95 ${keystroke < FrameMs ? 'within' : 'OVER'} the ${String(FrameMs)} ms frame`,
    ].join('\n'),
  )
})
