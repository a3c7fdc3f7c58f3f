import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { SearchBar } from '../../kit/SearchBar.tsx'
import { CartDetails } from './CartDetails.tsx'
import { LoadState } from './LoadState.tsx'
import { cartStats, DefaultCartSort, idleMinutes, idleText, matchesCart, nextSort, sortedCarts, type CartColumn } from './openCartList.ts'
import { type OpenCart } from './orderDeskService.ts'
import { emptyText, money } from './orderTexts.ts'
import { PeriodBar } from './PeriodBar.tsx'
import { presetPeriod, type PeriodChoice } from './periods.ts'
import { OrderDeskQueries } from './orderDeskQueries.ts'

const itemsText = (count: number): string => `${String(count)} ${count === 1 ? 'item' : 'items'}`

const columns: DataColumn<OpenCart>[] = [
  { key: 'idle', header: 'Idle For', sortable: true, render: (cart) => idleText(idleMinutes(cart)) },
  { key: 'customer', header: 'Customer', sortable: true, render: (cart) => <bdi>{cart.customerName || (cart.isGuest ? 'Guest' : '—')}</bdi> },
  { key: 'outlet', header: 'Outlet', sortable: true, render: (cart) => <bdi>{cart.outlet || '—'}</bdi> },
  { key: 'items', header: 'Items', sortable: true, render: (cart) => itemsText(cart.items.length) },
  { key: 'value', header: 'Value', sortable: true, className: 'num', render: (cart) => money(cart.merchandiseSubtotal) },
]

export function OpenCartsTab() {
  const [period, setPeriod] = useState<PeriodChoice>(() => presetPeriod(30))
  const [search, setSearch] = useState('')
  const [sort, setSort] = useState(DefaultCartSort)
  const [open, setOpen] = useState<string | null>(null)
  const load = useQuery(OrderDeskQueries.openCarts(period))
  const carts = load.data ?? []
  const stats = cartStats(carts)
  const shown = sortedCarts(carts.filter((cart) => matchesCart(cart, search)), sort)

  return (
    <div className="desk-tab">
      <div className="desk-toolbar">
        <PeriodBar period={period} onChange={setPeriod} />
      </div>
      <DataPage.Stats
        stats={[
          { key: 'count', label: 'OPEN CARTS', value: stats.count },
          { key: 'value', label: 'POTENTIAL VALUE', value: money(stats.value), sub: 'merchandise' },
          { key: 'who', label: 'WHO’S SHOPPING', value: `${String(stats.signedIn)} / ${String(stats.guests)}`, sub: 'signed in / guest' },
        ]}
      />
      <div className="desk-filters">
        <SearchBar value={search} onChange={(next) => { setSearch(next); setOpen(null) }} placeholder="Search by customer, outlet, or product…" size="small" />
      </div>
      <LoadState loading={load.isPending} error={load.error} loadingText="Loading carts…" onRetry={() => void load.refetch()} />
      {load.isSuccess && (
        <DataPage.Table
          columns={columns}
          rows={shown}
          getRowKey={(cart) => cart.cartId}
          sortField={sort.column}
          sortDirection={sort.ascending ? 'asc' : 'desc'}
          onSort={(column) => { setSort((current) => nextSort(current, column as CartColumn)) }}
          onRowClick={(cart) => { setOpen((was) => (was === cart.cartId ? null : cart.cartId)) }}
          emptyTitle={emptyText(search, 'No open carts in this window.')}
          renderAfterRow={(cart) =>
            cart.cartId === open && (
              <tr className="desk-details-row">
                <td colSpan={columns.length}>
                  <CartDetails cart={cart} />
                </td>
              </tr>
            )
          }
        />
      )}
    </div>
  )
}
