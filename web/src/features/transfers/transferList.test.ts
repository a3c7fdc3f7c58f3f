import { describe, expect, it } from 'vitest'
import { defaultFilter, passes, statsOf, summarise, type Dimension } from './transferList.ts'
import { stateOfText, transferDetailOf, transferOf } from './transferRecord.ts'

const transfer = (moveId: number, from: string, to: string, enteredOn: string, statusId: number, staff: string, receivedBy: string, totalValue: number) =>
  transferOf({ moveId, movementNo: `TRF-${String(moveId)}`, fromStore: from, toStore: to, fromOutletName: `${from} outlet`, toOutletName: `${to} outlet`, enteredOn, statusId, staff, receivedBy, totalValue, items: [{ description: 'Milk 1L', manufacturer: 'Dairy Co' }] })

const transfers = [
  transfer(1, 'Main Store', 'Front Shop', '2026-12-14T10:00:00', 0, 'Ada', '', 600),
  transfer(2, 'Main Store', 'Warehouse', '2026-12-15T09:00:00', 1, 'Ada', 'Bola', 400),
  transfer(3, 'Warehouse', 'Front Shop', '2026-09-30T18:00:00', 1, 'Chi', 'Bola', 1000),
]

describe('the summary by its dimensions', () => {
  it.each<[Dimension, [string, number, number, number, number][]]>([
    ['fromStore', [['Main Store', 2, 1, 1, 1000], ['Warehouse', 1, 0, 1, 1000]]],
    ['toStore', [['Front Shop', 2, 1, 1, 1600], ['Warehouse', 1, 0, 1, 400]]],
    ['createdBy', [['Ada', 2, 1, 1, 1000], ['Chi', 1, 0, 1, 1000]]],
    ['receivedBy', [['Bola', 2, 0, 2, 1400], ['Not received', 1, 1, 0, 600]]],
    ['status', [['In Transit', 1, 1, 0, 600], ['Completed', 2, 0, 2, 1400]]],
    ['quarter', [['Q3 2026', 1, 0, 1, 1000], ['Q4 2026', 2, 1, 1, 1000]]],
    ['day', [['30 Sep 2026', 1, 0, 1, 1000], ['14 Dec 2026', 1, 1, 0, 600], ['15 Dec 2026', 1, 0, 1, 400]]],
    ['month', [['Sep 2026', 1, 0, 1, 1000], ['Dec 2026', 2, 1, 1, 1000]]],
    ['week', [['Week 40, 2026', 1, 0, 1, 1000], ['Week 51, 2026', 2, 1, 1, 1000]]],
  ])('by %s: transfers, in transit, completed, value', (dimension, expected) => {
    expect(summarise(transfers, dimension).map((group) => [group.label, group.transfers, group.inTransit, group.completed, group.totalValue])).toEqual(expected)
  })

  it('counts what was sent, what arrived and what is still on the way', () => {
    expect(statsOf(transfers)).toEqual({ outflows: { count: 3, value: 2000 }, inflows: { count: 2, value: 1400 }, net: { count: 1, value: 600 } })
  })
})

describe('the filters', () => {
  const base = { ...defaultFilter(new Date(2026, 11, 16, 12)), from: new Date(2026, 0, 1) }
  const kept = (change: Partial<typeof base>) => transfers.filter((entry) => passes(entry, { ...base, ...change })).map((entry) => Number(entry.id))

  it('opens on the last 30 days, from midnight to the end of today', () => {
    const filter = defaultFilter(new Date(2026, 11, 16, 12))
    expect([filter.from.toString(), filter.to.toString()]).toEqual([new Date(2026, 10, 16, 0, 0, 0).toString(), new Date(2026, 11, 16, 23, 59, 59, 999).toString()])
    expect(transfers.filter((entry) => passes(entry, filter)).map((entry) => Number(entry.id))).toEqual([1, 2])
  })

  it.each<[string, Partial<typeof base>, number[]]>([
    ['a store on either side', { store: 'Warehouse' }, [2, 3]],
    ['a store as the source', { store: 'Warehouse', direction: 'from' }, [3]],
    ['a store as the destination', { store: 'Warehouse', direction: 'to' }, [2]],
    ['an outlet as the destination', { outlet: 'Front Shop outlet', direction: 'to' }, [1, 3]],
    ['in transit', { status: '0' }, [1]],
    ['completed', { status: '1' }, [2, 3]],
    ['received by', { receivedBy: 'Bola' }, [2, 3]],
    ['search by number', { search: 'trf-3' }, [3]],
    ['search by manufacturer', { search: 'dairy' }, [1, 2, 3]],
  ])('%s', (_case, change, ids) => {
    expect(kept(change)).toEqual(ids)
  })
})

describe('reading a transfer', () => {
  it.each([
    ['Completed', 'received'],
    ['RECEIVED', 'received'],
    ['sent', 'in-transit'],
    ['InTransit', 'in-transit'],
    ['in-transit', 'in-transit'],
    ['Pending', 'in-transit'],
    ['draft', 'initiated'],
  ])('the status text %s reads as %s', (text, state) => {
    expect(stateOfText(text)).toBe(state)
  })

  it('lets a status text override the id, and takes the other member names', () => {
    expect(transferOf({ transferId: 9, statusId: 0, status: 'Received', createdBy: 'Ada', received: 'Bola', completedOn: '2026-12-01', transferDate: '2026-11-30' })).toMatchObject({ id: '9', state: 'received', staff: 'Ada', receivedBy: 'Bola', receivedOn: '2026-12-01', enteredOn: '2026-11-30' })
  })

  it('unwraps a detail with its items, summary and audit', () => {
    const detail = transferDetailOf({ transfer: { moveId: 4, statusId: 0 }, items: [{ description: 'Milk 1L', storeName: 'Main Store', stockOut: 3 }], summary: { totalItems: 1, totalQuantity: 3 }, audit: { createdBy: 'Ada', createdOn: '2026-12-01T08:00', receivedBy: null } })
    expect(detail).toMatchObject({ id: '4', staff: 'Ada', enteredOn: '2026-12-01T08:00', totalItems: 1, totalQuantity: 3, items: [{ description: 'Milk 1L', store: 'Main Store', stockOut: 3 }] })
  })
})
