import { describe, expect, it } from 'vitest'
import { render } from '@testing-library/react'
import { StockList } from '../../../shared/stock/stockList.ts'
import { Override, unisolatedTexts } from '../../../test/isolation.ts'
import { stockTableColumns, type ColumnContext } from './stockTableColumns.tsx'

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
