import { describe, expect, it } from 'vitest'
import { breakdownRows, hasActivity, mapProductRow, MovementColumns, movementTotals } from './stockMovements.ts'

const product = (movements: unknown[], extra: Record<string, unknown> = {}) => mapProductRow({ code: 'P1', costPrice: 200, movements, ...extra })

describe('stock movements of a product row', () => {
  it('orders the movement columns: adjustments, gift out, sales, refund, transfers, supply, then by type', () => {
    expect(MovementColumns.slice(0, 9).map((column) => column.key)).toEqual(['adjustIn', 'adjustOut', 'giftOut', 'sales', 'refund', 'storeTransferIn', 'storeTransferOut', 'supply', 'supplyRefund'])
    expect(MovementColumns).toHaveLength(27)
  })

  it('fills each known movement by its counting side, with aliases and values', () => {
    const row = product([
      { typeId: 4, totalIn: 1, totalOut: 7, totalValue: 3500, isOut: true },
      { typeId: 5, totalIn: 2, totalOut: 0, totalValue: 900 },
      { typeId: 8, totalIn: 3, totalOut: 0, totalValue: 600 },
    ])
    expect(row).toMatchObject({ sales: 7, salesValue: 3500, salesRefund: 2, refund: 2, transferIn: 3, storeTransferIn: 3 })
    expect(movementTotals(row)).toMatchObject({ inflowUnits: 6, outflowUnits: 7, inflowValue: 1500, outflowValue: 3500, transferInUnits: 3, transferInValue: 600, othersUnits: 2 })
  })

  it.each([
    { name: 'a forwarding balance alone', movements: [{ typeId: 24, totalIn: -5, totalOut: 0 }], active: true, others: 5 },
    { name: 'an unknown type with stock in', movements: [{ typeId: 30, totalIn: 0, totalOut: 4 }], active: true, others: 4 },
    { name: 'an unknown type without stock', movements: [{ typeId: 30, totalIn: 0, totalOut: 0 }], active: false, others: 0 },
    { name: 'no movements', movements: [], active: false, others: 0 },
  ])('$name: active $active, others $others', ({ movements, active, others }) => {
    const row = product(movements)
    expect(hasActivity(row)).toBe(active)
    expect(movementTotals(row).othersUnits).toBe(others)
  })

  it('keeps unknown types apart, sorted by type id', () => {
    expect(product([{ typeId: 31, totalIn: 1 }, { typeId: 30, totalOut: 1 }]).additionalMovements.map((movement) => movement.typeId)).toEqual([30, 31])
  })

  it('lists a breakdown by absolute total, without rows that add nothing', () => {
    const rows = [
      product([{ typeId: 8, totalIn: 2 }], { code: 'A' }),
      product([{ typeId: 9, totalOut: 9 }], { code: 'B' }),
      product([{ typeId: 4, totalOut: 3 }], { code: 'C' }),
    ]
    expect(breakdownRows(rows, 'netFlows').map((entry) => [entry.row.code, entry.units])).toEqual([['B', -9], ['A', 2]])
    expect(breakdownRows(rows, 'adjustIn')).toEqual([])
  })
})
