import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import { useState } from 'react'
import { DataPage } from '../../../kit/dataPage/index.ts'
import { StockList } from '../../../shared/stock/stockList.ts'
import { Override, unisolatedTexts } from '../../../test/isolation.ts'
import { stockTableColumns, type ColumnContext } from './stockTableColumns.tsx'
import { storeStocksTable } from './storeStocksTable.ts'

const hostile = (text: string) => `${Override}${text}`
const list = StockList.parse({
  stores: [{ storeId: 1, name: hostile('Back Store'), outletId: 1 }],
  items: [{ productId: 1, code: hostile('A1'), description: hostile('Sugar'), unit: hostile('Pcs'), category: hostile('Grocery'), department: 'Food', manufacturer: hostile('Dangote'), lastSupplier: hostile('Ada Foods'), total: 3, storeQuantities: { 1: 3 }, totalReorderQty: 1, cost: 10, price: 12 }],
})
const context: ColumnContext = { canSeeCost: true, advanced: false, optional: [], stores: list.stores, outlet: null, shown: list.items, selection: { isOn: () => false, toggle: () => undefined }, actions: () => null }

describe('the stock list with a direction override in the service texts', () => {
  it.each(['description', 'quantities'])('isolates every service text of the %s cell', (key) => {
    const column = stockTableColumns(context).find((entry) => entry.key === key)
    const { container } = render(<div>{column?.render?.(list.items[0], 0)}</div>)
    expect(container.textContent).toContain(Override)
    expect(unisolatedTexts(container)).toEqual([])
  })

  it('still reads "Total" and the unit', () => {
    const column = stockTableColumns(context).find((entry) => entry.key === 'quantities')
    const { container } = render(<div>{column?.render?.(list.items[0], 0)}</div>)
    expect(container.textContent).toContain(`Total ${hostile('Pcs')}`)
  })
})

// A row's menu, opened by a press, as the row menus are.
function Opened({ name }: { name: string }) {
  const [open, setOpen] = useState(false)
  return <button type="button" onClick={() => { setOpen(true) }}>{open ? `${name} menu open` : `Actions for ${name}`}</button>
}

describe('the stock table', () => {
  it('keeps an opened row menu with its product when a search puts another product in its place', () => {
    const rows = StockList.parse({
      stores: [],
      items: [1, 2].map((productId) => ({ productId, code: `P${String(productId)}`, description: `Item ${String(productId)}`, total: 1, storeQuantities: {} })),
    }).items
    const table = (shown: typeof rows) => (
      <DataPage.Table columns={storeStocksTable(stockTableColumns({ ...context, stores: [], shown, actions: (row) => <Opened name={row.description} /> }))} rows={shown} getRowKey={(row) => row.productId} />
    )
    const { rerender } = render(table(rows))
    fireEvent.click(screen.getByRole('button', { name: 'Actions for Item 1' }))
    screen.getByRole('button', { name: 'Item 1 menu open' })
    rerender(table(rows.slice(1)))
    screen.getByRole('button', { name: 'Actions for Item 2' })
    expect(screen.queryByText(/menu open/)).toBeNull()
  })
})
