import { describe, expect, it } from 'vitest'
import { product } from '../cart/cartFixture.ts'
import { prepareCatalogueSearch } from '../catalogueSearch.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { arrangeShelf } from './tillShelf.ts'

const numbered = (n: number, more: Partial<SalesProduct> = {}) =>
  product({ id: `0-${String(n)}-1`, description: `Golden Rice 250g #${String(n)}`, code: `P${String(n).padStart(5, '0')}`, ...more })
const names = (list: readonly { description: string }[]) => list.map((entry) => entry.description.replace('Golden Rice 250g ', ''))
const all = { category: 'all', inStockOnly: false, sort: 'name-asc' } as const

describe('the till shelf', () => {
  it('keeps its order whichever order the catalogue arrives in (the service, or the device after an offline sale)', () => {
    const service = [1, 2, 3, 10, 11].map((n) => numbered(n))
    // The device's store gives the products back in the order of their ids as text.
    const device = [...service].sort((a, b) => (a.id < b.id ? -1 : 1))
    expect(names(arrangeShelf(service, all))).toEqual(['#1', '#2', '#3', '#10', '#11'])
    expect(names(arrangeShelf(device, all))).toEqual(['#1', '#2', '#3', '#10', '#11'])
    expect(names(arrangeShelf(device, { ...all, sort: 'name-desc' }))).toEqual(['#11', '#10', '#3', '#2', '#1'])
  })

  it('shows in stock only the products with stock and every service, and one category by id', () => {
    const list = [numbered(1, { quantity: 0, categoryId: 2 }), numbered(2, { quantity: 4, categoryId: 1 }), numbered(3, { quantity: 0, type: 1, categoryId: 1 })]
    expect(names(arrangeShelf(list, { ...all, inStockOnly: true }))).toEqual(['#2', '#3'])
    expect(names(arrangeShelf(list, { ...all, category: '1' }))).toEqual(['#2', '#3'])
    expect(names(arrangeShelf(list, { ...all, category: '1', inStockOnly: true }))).toEqual(['#2', '#3'])
  })

  it.each([
    ['description', 'rice 250g #2', '#2'],
    ['code', 'p00003', '#3'],
    ['manufacturer', 'honeywell', '#1'],
    ['generic name', 'basmati', '#2'],
    ['category', 'grains', '#3'],
    ['barcode', '6151234500017', '#1'],
    ['product type', 'consumable', '#2'],
  ])('finds a product by its %s', (_field, text, found) => {
    const list = [numbered(1, { manufacturer: 'Honeywell', barcode: '6151234500017' }), numbered(2, { genericName: 'basmati', productType: 'Consumable' }), numbered(3, { category: 'Grains' })]
    expect(names(prepareCatalogueSearch(arrangeShelf(list, all)).search(text))).toEqual([found])
  })
})
