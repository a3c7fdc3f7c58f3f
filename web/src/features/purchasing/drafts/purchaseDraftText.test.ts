import { describe, expect, it } from 'vitest'
import { purchaseParties, type ParkedPurchase } from './purchaseDraftText.ts'

const parked = (change: Partial<ParkedPurchase>): ParkedPurchase => ({ customerText: '', supplierName: null, supplyDate: null, storeId: null, customerId: null, ...change })

describe('the store and supplier of a parked purchase', () => {
  it.each([
    [
      'four parts: store, supplier and date from the text',
      parked({ customerText: 'Main Store|x|Acme Ltd|2025-01-02T10:00' }),
      { storeName: 'Main Store', storeId: null, supplierId: null, supplierName: 'Acme Ltd', supplyDate: '2025-01-02T10:00' },
    ],
    ['three parts: the third is the store id', parked({ customerText: 'Main Store|x|12' }), { storeName: 'Main Store', storeId: 12, supplierId: null, supplierName: '', supplyDate: '' }],
    ['one part: the store name only', parked({ customerText: 'Main Store' }), { storeName: 'Main Store', storeId: null, supplierId: null, supplierName: '', supplyDate: '' }],
    [
      'its own members win over the text, which is then the store name',
      parked({ customerText: 'Back Store', supplierName: 'Bisi Foods', supplyDate: '2026-12-01', storeId: 2, customerId: 7 }),
      { storeName: 'Back Store', storeId: 2, supplierId: 7, supplierName: 'Bisi Foods', supplyDate: '2026-12-01' },
    ],
    [
      'JSON text',
      parked({ customerText: JSON.stringify({ storeName: 'Main Store', supplierName: 'Acme Ltd', supplyDate: '2025-03-04' }), storeId: 1 }),
      { storeName: 'Main Store', storeId: 1, supplierId: null, supplierName: 'Acme Ltd', supplyDate: '2025-03-04' },
    ],
    ['the draft store id wins over the text', parked({ customerText: 'Main Store|x|12', storeId: 3 }), { storeName: 'Main Store', storeId: 3, supplierId: null, supplierName: '', supplyDate: '' }],
    ['a supplier id of 0 is none', parked({ customerText: 'Main Store', customerId: 0 }), { storeName: 'Main Store', storeId: null, supplierId: null, supplierName: '', supplyDate: '' }],
    ['broken JSON is read as parts', parked({ customerText: '{Main|x|5' }), { storeName: '{Main', storeId: 5, supplierId: null, supplierName: '', supplyDate: '' }],
  ])('%s', (_case, draft, expected) => {
    expect(purchaseParties(draft)).toEqual(expected)
  })
})
