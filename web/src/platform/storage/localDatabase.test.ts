import { openDB } from 'idb'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { closeDatabase } from './databaseConnection.ts'
import { DatabaseSchema } from './databaseSchema.ts'
import { LocalDatabase } from './localDatabase.ts'

async function freshDatabase(): Promise<void> {
  closeDatabase()
  await new Promise<void>((resolve) => {
    const request = indexedDB.deleteDatabase('QuillmarDB')
    request.onsuccess = () => {
      resolve()
    }
  })
}

async function oldDatabase(version: number): Promise<void> {
  const db = await openDB('QuillmarDB', version, {
    upgrade: (created) => {
      void created.createObjectStore('products', { keyPath: 'id' }).put({ id: 1, description: 'old row' })
      void created.createObjectStore('deviceData', { keyPath: 'key' }).put({ key: 'tenantId', value: 'acme' })
    },
  })
  db.close()
}

beforeEach(async () => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  await freshDatabase()
})

describe('opening QuillmarDB', () => {
  it('creates every store and index at version 7', async () => {
    const db = await LocalDatabase.init()
    expect(db.version).toBe(7)
    for (const [name, shape] of Object.entries(DatabaseSchema)) {
      const store = db.transaction(name).objectStore(name)
      expect([store.keyPath, [...store.indexNames].sort()]).toEqual([shape.keyPath, [...shape.indexes].sort()])
    }
  })

  it.each([
    { name: 'from version 2 drops the old catalogue', version: 2, products: 0 },
    { name: 'from version 5 keeps the catalogue', version: 5, products: 1 },
  ])('$name', async ({ version, products }) => {
    await oldDatabase(version)
    expect(await LocalDatabase.getProductCount()).toBe(products)
    expect(await LocalDatabase.getItem('tenantId')).toBe('acme')
    expect(await LocalDatabase.getCustomers()).toEqual({ customers: [], totalCount: 0 })
  })

  it('shares one opening between concurrent callers', async () => {
    const [a, b] = await Promise.all([LocalDatabase.init(), LocalDatabase.init()])
    expect(a).toBe(b)
  })
})

describe('store replacements', () => {
  it.each([
    { name: 'customers', save: LocalDatabase.saveCustomers, read: async () => (await LocalDatabase.getCustomers()).customers },
    { name: 'categories', save: LocalDatabase.saveCategories, read: LocalDatabase.getCategories },
  ])('a failing $name row keeps the old content', async ({ save, read }) => {
    await save([{ id: 1, name: 'kept' }])
    await expect(save([{ id: 2, name: 'new' }, { name: 'no key' }])).rejects.toBeDefined()
    expect(await read()).toEqual([{ id: 1, name: 'kept' }])
  })

  it('saveCategories of nothing answers at once', async () => {
    expect(await LocalDatabase.saveCategories([])).toEqual({ saved: 0, total: 0 })
  })
})

describe('customers and coupons', () => {
  it.each([
    { name: 'no query', query: {}, ids: [1, 2, 3], total: 3 },
    { name: 'by name, any case', query: { query: '  ADA ' }, ids: [1], total: 1 },
    { name: 'by room number', query: { query: '204' }, ids: [3], total: 1 },
    { name: 'paged', query: { limit: 1, offset: 1 }, ids: [2], total: 3 },
  ])('getCustomers $name', async ({ query, ids, total }) => {
    await LocalDatabase.saveCustomers([
      { id: 1, name: 'Ada Obi', code: 'C1' },
      { id: 2, name: 'Bayo', mobileNo: '0803' },
      { id: 3, name: 'Guest', roomId: 204 },
    ])
    const found = await LocalDatabase.getCustomers(query)
    expect([found.customers.map((c) => c.id), found.totalCount]).toEqual([ids, total])
  })

  it('finds coupons by a customer id given as text, sorted by coupon id', async () => {
    await LocalDatabase.savePendingCoupons([
      { couponId: '12', customerId: '7', code: 'B' },
      { couponId: 3, customerId: 7, code: 'A' },
      { couponId: 5, customerId: 8, code: 'C' },
    ])
    expect((await LocalDatabase.getPendingCouponsForCustomer('7')).map((c) => c.couponId)).toEqual([3, 12])
    await LocalDatabase.removePendingCoupons(['3'])
    expect((await LocalDatabase.getPendingCouponsForCustomer(7)).map((c) => c.couponId)).toEqual([12])
  })
})

describe('cart drafts', () => {
  it('writes items and pricing and drops a stale recalled document', async () => {
    await LocalDatabase.saveCartDraft('sales_cart_items', [1], { total: 1 }, { ref: 'R1' })
    await LocalDatabase.saveCartDraft('sales_cart_items', [2], { total: 2 })
    expect(await LocalDatabase.getItem('sales_cart_items')).toEqual([2])
    expect(await LocalDatabase.getItem('sales_cart_items_pricing')).toEqual({ total: 2 })
    expect(await LocalDatabase.getItem('sales_cart_items_recalled')).toBeNull()
  })
})

describe('applyProductResponse', () => {
  const ids = async (): Promise<unknown[]> => (await LocalDatabase.getProducts()).map((row) => row.id)

  it('ignores a reply older than the stored checkpoint', async () => {
    await LocalDatabase.applyProductResponse([{ id: 1 }], { replace: true, checkpoint: '2026-12-15T10:00:00Z' })
    const result = await LocalDatabase.applyProductResponse([{ id: 2 }], { checkpoint: '2026-12-15T09:00:00Z' })
    expect([result, await ids()]).toEqual([{ applied: false }, [1]])
  })

  it('deletes stored products outside the eligible keys', async () => {
    await LocalDatabase.applyProductResponse([{ id: 1 }, { id: 2 }, { id: 3 }], { replace: true })
    await LocalDatabase.applyProductResponse([{ id: 2, description: 'new' }], { eligibleKeys: [1, 2] })
    expect(await ids()).toEqual([1, 2])
  })

  it('removes rows marked removed and records the metadata', async () => {
    await LocalDatabase.applyProductResponse([{ id: 1 }, { id: 2 }], { replace: true })
    await LocalDatabase.applyProductResponse([{ id: 1, isRemoved: true }], { metadata: { source: 'delta' }, checkpoint: 'x' })
    expect(await ids()).toEqual([2])
    expect(await LocalDatabase.getItem('products_metadata')).toMatchObject({ source: 'delta', count: 1 })
  })

  it('an overtaken request changes nothing', async () => {
    await LocalDatabase.applyProductResponse([{ id: 1 }], { replace: true })
    let calls = 0
    const isCurrent = (): boolean => ++calls < 3
    await expect(LocalDatabase.applyProductResponse([{ id: 2 }], { replace: true, isCurrent })).rejects.toThrow(
      'Catalogue persistence was cancelled.',
    )
    expect(await ids()).toEqual([1])
  })
})

describe('getProductsFiltered', () => {
  it.each([
    { name: 'in stock keeps services', filters: { inStockOnly: true }, ids: [1, 3] },
    { name: 'category by id', filters: { categoryId: '10' }, ids: [1, 2] },
    { name: 'category by name', filters: { categoryId: 'drinks' }, ids: [3] },
    { name: 'search by barcode', filters: { searchQuery: ' 600 ' }, ids: [2] },
    { name: 'all categories', filters: { categoryId: 'all' }, ids: [1, 2, 3] },
  ])('$name', async ({ filters, ids }) => {
    await LocalDatabase.applyProductResponse(
      [
        { id: 1, description: 'Rice', categoryId: 10, quantity: 4 },
        { id: 2, description: 'Beans', categoryId: 10, quantity: 0, barcode: '6001' },
        { id: 3, name: 'Delivery', category: 'Drinks', productType: 'Service' },
      ],
      { replace: true },
    )
    expect((await LocalDatabase.getProductsFiltered(filters)).map((row) => row.id)).toEqual(ids)
  })
})
