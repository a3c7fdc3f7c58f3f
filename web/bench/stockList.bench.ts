import { test } from 'vitest'
import { NoFilters, filterStocks, sortStocks, stockStats, tabRows } from '../src/features/stock/stocks/stockRows.ts'
import { ms, percentile, timed } from './timing.ts'
import { benchStockList } from './stockListRows.ts'

// The store stocks list of 10,000 products: each keystroke of the search
// filters the rows, counts the statistics and picks the shown tab's rows,
// beside a plain array filter of the same rows' names. Goal: at most 1.5 × the
// plain filter, and a keystroke under one frame (16 ms). Run by hand:
// npx vitest run --config vitest.bench.config.ts bench/stockList.bench.ts

const FrameMs = 16
const Size = 10_000
const Rounds = 20
const Keystrokes = ['m', 'mi', 'mil', 'milk', 'milk ', 'milk 1', 'milk', 'p', 'p0', 'p01', 'p012', 'groc', 'harv']
const list = benchStockList(Size)

test('store stocks list filter per keystroke', { timeout: 120_000 }, () => {
  const context = { outlet: null, canSeeCost: true, advanced: false }
  const keystrokes: number[] = []
  const plain: number[] = []
  let sorted = sortStocks(list.items, 'name', 'asc', null)
  const sorting = timed(() => {
    sorted = sortStocks(list.items, 'name', 'asc', null)
  })
  for (let round = 0; round < Rounds; round += 1) {
    for (const search of Keystrokes) {
      // A keystroke as the page runs it: the rows kept in their order, the statistics and the shown tab.
      keystrokes.push(
        timed(() => {
          const filtered = filterStocks(sorted, { ...NoFilters, search }, context)
          return [stockStats(filtered, null), tabRows(filtered, 'all', null)]
        }),
      )
      plain.push(timed(() => list.items.filter((row) => row.description.toLowerCase().includes(search))))
    }
  }
  const median = percentile(keystrokes, 0.5)
  const p95 = percentile(keystrokes, 0.95)
  console.log(
    [
      `store stocks list of ${String(list.items.length)} rows; sorted once by name in ${ms(sorting)}`,
      `keystroke (filter, statistics, shown tab): median ${ms(median)}, p95 ${ms(p95)}, max ${ms(Math.max(...keystrokes))}`,
      `plain array filter of the names: median ${ms(percentile(plain, 0.5))}, p95 ${ms(percentile(plain, 0.95))}`,
      `ratio keystroke / plain filter (median): ${(median / percentile(plain, 0.5)).toFixed(2)}`,
      `keystroke p95 ${p95 < FrameMs ? 'within' : 'OVER'} the ${String(FrameMs)} ms frame`,
    ].join('\n'),
  )
})
