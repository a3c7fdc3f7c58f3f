import { createElement as h, useMemo, useState } from 'react'
import { createRoot } from 'react-dom/client'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { DataPage } from '../../src/kit/dataPage/index.ts'
import { AuthContext, type AuthContextValue } from '../../src/platform/auth/useAuth.ts'
import { type StockRow } from '../../src/shared/stock/stockList.ts'
import { StockRowActions } from '../../src/features/catalogue/StockListOffer.tsx'
import { NoFilters, filterStocks, sortStocks } from '../../src/features/stock/stocks/stockRows.ts'
import { useStockTableColumns } from '../../src/features/stock/stocks/useStockTableColumns.ts'
import { storeStocksTable } from '../../src/features/stock/stocks/storeStocksTable.ts'
import { benchStockList } from '../../bench/stockListRows.ts'

// "?bare=1": a plain React list of the same rows and cells, as many as the
// window shows, each with a plain button; otherwise Store Stocks' table with
// its columns and row menus. Both filter 10,000 rows as the search is typed.
const list = benchStockList(10_000)
const sorted = sortStocks(list.items, 'name', 'asc', null)
const context = { outlet: null, canSeeCost: true, advanced: false }
const bare = new URLSearchParams(window.location.search).get('bare') === '1'
const BareRowHeight = 120
// Steady, as the screen keeps them.
const NoOptional: [] = []
const selection = { isOn: () => false, toggle: () => undefined }
const actions = (row: StockRow) => h(StockRowActions, { row, stores: list.stores, onOpen: () => undefined })

// Every role, as a manager has them.
const auth = { hasRole: () => true, hasAccess: () => true } as unknown as AuthContextValue

function BareRow({ row }: { row: StockRow }) {
  return h(
    'div',
    { className: 'bare-row', style: { height: BareRowHeight, display: 'grid', gridTemplateColumns: '44px 2fr 1fr 1fr 1fr 56px' } },
    h('input', { type: 'checkbox', 'aria-label': `Select ${row.description}` }),
    h('div', null, h('strong', null, row.description), h('div', null, `${row.code} — ${row.category} · ${row.manufacturer}`)),
    h('div', null, ...list.stores.map((store) => h('div', { key: store.storeId }, `${store.name} ${String(row.storeQuantities[String(store.storeId)] ?? 0)}`)), h('div', null, `Total ${String(row.total)}`)),
    h('div', null, h('div', null, `Cost ${String(row.cost)}`), h('div', null, `Price ${String(row.price)}`)),
    h('div', null, h('div', null, `Reorder ${String(row.totalReorderQty)}`), h('div', null, `Validity ${String(row.validity)}d`)),
    h('button', { type: 'button', 'aria-label': `Actions for ${row.description}` }, '⋮'),
  )
}

function Page() {
  const [search, setSearch] = useState('')
  const shown = useMemo(() => filterStocks(sorted, { ...NoFilters, search }, context), [search])
  const input = h('input', { 'aria-label': 'Search', value: search, onChange: (event: { target: { value: string } }) => { setSearch(event.target.value) } })
  const count = h('output', { 'data-testid': 'count' }, String(shown.length))
  if (bare) {
    const fit = Math.ceil(window.innerHeight / BareRowHeight)
    return h('div', null, input, count, h('div', { role: 'list' }, ...shown.slice(0, fit).map((row) => h(BareRow, { key: row.productId, row }))))
  }
  return h(DataPage, null, input, count, h(StockTable, { shown }))
}

function StockTable({ shown }: { shown: readonly StockRow[] }) {
  const columns = useStockTableColumns({ ...context, optional: NoOptional, stores: list.stores, shown, selection, actions })
  return h(DataPage.Table<StockRow>, { columns: storeStocksTable(columns), rows: shown, getRowKey: (row) => row.productId })
}

const root = document.getElementById('root')
if (root) createRoot(root).render(h(QueryClientProvider, { client: new QueryClient() }, h(AuthContext.Provider, { value: auth }, h(Page))))
