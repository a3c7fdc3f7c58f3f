import { describe, expect, it } from 'vitest'
import { filterNames, listRows, rowKey, showsDrafts } from './listRows.ts'
import { PurchaseOrder } from './orders/purchaseOrder.ts'
import { noFilters, type ListFilters } from './supplyList.ts'
import { Supply } from './supplyService.ts'

const now = new Date(2026, 11, 16, 10, 30)
const supplies = [
  Supply.parse({ JournalId: 71, ReceiptNo: 'PU-0071', Transactor: 'Acme Ltd', Store: 'Main Store', EnteredBy: 'Ada Obi', Amount: 1000, Cash: 0, PaymentStatus: 4, Date: '2026-12-10T09:00:00', TransferCount: 1 }),
  Supply.parse({ JournalId: 70, ReceiptNo: 'PU-0070', Transactor: 'Bisi Foods', Store: 'Front Shop', EnteredBy: 'Bayo', Amount: 500, Cash: 500, PaymentStatus: 1, Date: '2026-12-14T09:00:00', IsEdited: true }),
]
const orders = [
  PurchaseOrder.parse({ orderId: 1, orderNo: 'PO/2024 01', supplier: 'Acme Ltd', receivingStore: 'Main Store', enteredBy: 'Ada Obi', enteredOn: '2026-12-15T09:30:00', statusId: 0 }),
  PurchaseOrder.parse({ orderId: 2, orderNo: 'PO/2024 02', supplier: 'Cole & Sons', receivingStore: '', staff: 'Bayo', enteredOn: '2026-12-12T08:00:00', statusId: 2 }),
  // Outside the 30 days shown.
  PurchaseOrder.parse({ orderId: 3, orderNo: 'PO/2024 03', supplier: 'Acme Ltd', enteredOn: '2026-11-01T08:00:00', statusId: 0 }),
]
const shown = (chosen: Partial<ListFilters>, groupBy: string[] = [], openGroup: string | null = null) => listRows(supplies, orders, { ...noFilters(now), ...chosen }, now, groupBy, openGroup).map(rowKey)

describe('the purchases list with its orders', () => {
  it.each<[string, Partial<ListFilters>, string[]]>([
    ['no invoice type', {}, ['order-1', 'purchase-70', 'order-2', 'purchase-71']],
    ['"Order"', { invoiceTypes: ['Order'] }, ['order-1', 'order-2']],
    ['"Purchase"', { invoiceTypes: ['Purchase'] }, ['purchase-70', 'purchase-71']],
    ['both types', { invoiceTypes: ['Order', 'Purchase'] }, ['order-1', 'purchase-70', 'order-2', 'purchase-71']],
    ['a revision', { revisions: ['Original'] }, ['purchase-71']],
    ['a transfer filter', { transfers: ['No Transfers'] }, ['purchase-70']],
    ['a payment status', { statuses: ['Unpaid'] }, ['purchase-71']],
    ['a supplier', { suppliers: ['Acme Ltd'] }, ['order-1', 'purchase-71']],
    ['a store', { stores: ['Main Store'] }, ['order-1', 'purchase-71']],
    ['a staff member', { staff: ['Bayo'], invoiceTypes: ['Order'] }, ['order-2']],
    ['a search over the order number', { search: 'po/2024 02' }, ['order-2']],
  ])('shows under %s', (_name, chosen, keys) => {
    expect(shown(chosen)).toEqual(keys)
  })

  it('groups orders with the purchases by the same keys', () => {
    expect(shown({}, ['supplier'], 'Acme Ltd')).toEqual(['order-1', 'purchase-71'])
    expect(shown({}, ['store'], '(None)')).toEqual(['order-2'])
    expect(shown({}, ['supplier', 'week'], 'Acme Ltd • 2026 Week 51')).toEqual(['order-1'])
  })

  it('breaks a tie in time by the group key, then puts the purchase first', () => {
    const sameTime = [PurchaseOrder.parse({ orderId: 9, orderNo: 'PO-9', supplier: 'Acme Ltd', enteredOn: '2026-12-14T09:00:00', statusId: 0 })]
    const keys = (groupBy: string[]) => listRows(supplies, sameTime, noFilters(now), now, groupBy, null).map(rowKey)
    expect(keys(['supplier'])).toEqual(['order-9', 'purchase-70', 'purchase-71'])
    expect(keys([])).toEqual(['purchase-70', 'order-9', 'purchase-71'])
  })

  it.each<[Partial<ListFilters>, boolean]>([
    [{}, true],
    [{ invoiceTypes: ['Purchase'] }, true],
    [{ invoiceTypes: ['Order'] }, false],
    [{ revisions: ['Edited'] }, false],
    [{ transfers: ['Has Transfers'] }, false],
    [{ statuses: ['Unpaid'], suppliers: ['Acme Ltd'] }, true],
  ])('keeps the drafts on top under %j: %s', (chosen, kept) => {
    expect(showsDrafts({ ...noFilters(now), ...chosen })).toBe(kept)
  })

  it('offers the suppliers, stores and staff of both kinds of row', () => {
    expect(filterNames(supplies, orders)).toEqual({ suppliers: ['Acme Ltd', 'Bisi Foods', 'Cole & Sons'], stores: ['Front Shop', 'Main Store'], staff: ['Ada Obi', 'Bayo'] })
  })
})
