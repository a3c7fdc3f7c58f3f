import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { at, fakeRoutes, serveFakeService, service } from '../../test/service.ts'
import { catalogueData, catalogueRoutes } from './fakeRoutes.ts'
import { generateProductCode } from './productCode.ts'
import { duplicateKey } from '../../shared/products/duplicateKey.ts'
import { filterProducts, groupedRows, NoFilters, productsCsvRows, sortRows } from './productList.ts'
import { productPayload } from './productPayload.ts'
import { ProductSummaryList, ProductSummaryRow, type ProductSummary } from './productRecords.ts'
import { ProductService } from './productService.ts'
import { leastQuantity, validateService } from './serviceValidation.ts'
import { listRows } from './wireRecord.ts'
import { csvText } from '../../platform/export/csv.ts'

serveFakeService()

const row = (members: Record<string, unknown>): ProductSummary => ProductSummaryRow.parse({ ProductId: 1, Description: 'Item', Active: '1', ...members })

describe('product readers', () => {
  it('rebuilds a compressed row set at the top or in the data member, and gives no rows without both', () => {
    const set = { fields: ['ProductId', 'Code'], data: [[5, 'A1'], [6, 'B2']] }
    expect(listRows(set)).toEqual([{ ProductId: 5, Code: 'A1' }, { ProductId: 6, Code: 'B2' }])
    expect(listRows({ success: true, data: set })).toHaveLength(2)
    expect(listRows({ data: [[5, 'A1']] })).toEqual([])
    expect(listRows(null)).toEqual([])
  })

  it.each([
    ['the text "1"', '1', true],
    ['the text "True"', 'True', true],
    ['true', true, true],
    ['the text "true"', 'true', false],
    ['1 as a number', 1, false],
    ['absent', undefined, false],
  ])('reads a list flag given as %s', (_, wire, expected) => {
    expect(row({ Taxable: wire }).taxable).toBe(expected)
  })

  it('reads camelCase before PascalCase and gives the defaults', () => {
    const read = row({ Price: 10, price: 12, TagItemIds: '12,,5', Validity: '' })
    expect(read).toMatchObject({ id: 1, price: 12, tagItemIds: [12, 5], validity: null, code: '', costPrice: 0, lastDate: null })
  })

  it('reads the list through the service from the fake', async () => {
    service.use(fakeRoutes(catalogueRoutes, catalogueData()))
    const products = await ProductService.getProducts(true)
    expect(products).toHaveLength(7)
    expect(products[0]).toMatchObject({ id: 101, code: 'MLK1', category: 'Groceries', taxable: true, active: true })
    expect(products.find((item) => item.id === 107)?.active).toBe(false)
  })

  it('gives an unreadable list reply as an error, not a cast', async () => {
    service.use(http.get(at('/products'), () => HttpResponse.json({ success: true, data: { fields: ['ProductId'], data: 'x' } })))
    expect(await ProductService.getProducts()).toEqual([])
    expect(() => ProductSummaryList.parse(['not a row'])).toThrow()
  })

  it('reports the affected count of bulk settings, null when the service gives none', async () => {
    const data = catalogueData()
    service.use(fakeRoutes(catalogueRoutes, data))
    expect(await ProductService.bulkWrite({ action: 'settings', productIds: [101, 102], taxable: true, online: false })).toBe(2)
    expect(data.writes).toEqual([{ path: '/products/bulk/settings', body: { productIds: [101, 102], taxable: true, online: false } }])
    service.use(http.post(at('/products/bulk/settings'), () => HttpResponse.json({ success: true, data: null })))
    expect(await ProductService.bulkWrite({ action: 'settings', productIds: [101], taxable: true })).toBeNull()
  })
})

describe('product payload', () => {
  const base = { code: ' A1 ', description: ' Milk ' }
  it.each([
    ['an empty unit sends "Each"', { unit: '' }, { unit: 'Each' }],
    ['numbers that are not numbers send 0', { price: 'abc', markup: '', reorderLevel: '7' }, { price: 0, markup: 0, reorderLevel: 7 }],
    ['cost falls back to costPrice', { costPrice: '40' }, { cost: 40 }],
    ['cost wins over costPrice', { cost: '35', costPrice: '40' }, { cost: 35 }],
    ['empty texts send null or ""', { genericName: '', productDetails: ' ', globalDescription: '' }, { genericName: '', productDetails: null, globalDescription: null }],
    ['empty ids send 0, brand null', { manufacturerId: '', categoryId: '3', brandId: '', expenseCategoryId: '' }, { manufacturerId: 0, categoryId: 3, brandId: null, expenseCategoryId: null }],
    ['absent flags send false', {}, { taxable: false, watched: false, online: false, allowFractions: false, rawMaterial: false, produce: false }],
  ])('%s', (_, input, expected) => {
    expect(productPayload({ ...base, ...input })).toMatchObject({ code: 'A1', description: 'Milk', ...expected })
  })

  it('sends tag items only when given, the id only on update and the opening stock only on create', () => {
    expect(productPayload(base)).not.toHaveProperty('tagItemIds')
    expect(productPayload({ ...base, tagItemIds: [3] }).tagItemIds).toEqual([3])
    expect(productPayload({ ...base, openingStock: 5 })).toMatchObject({ openingStock: 5 })
    const update = productPayload({ ...base, openingStock: 5 }, 44)
    expect(update.productId).toBe(44)
    expect(update).not.toHaveProperty('openingStock')
  })
})

describe('the products list', () => {
  it('counts Milk 1L with two blanks and codes ab1 and AB1 as duplicates; hiding keeps the lower id', () => {
    const products = [row({ ProductId: 9, Description: 'Milk  1L', Code: 'ab1' }), row({ ProductId: 4, Description: ' milk 1l', Code: 'AB1' }), row({ ProductId: 5, Description: 'Bread', Code: 'ab1' })]
    expect(duplicateKey(products[0])).toBe(duplicateKey(products[1]))
    expect(duplicateKey({ description: '  ', code: 'x' })).toBeNull()
    expect(filterProducts(products, { ...NoFilters, duplicates: 'only' }).map((item) => item.id)).toEqual([9, 4])
    expect(filterProducts(products, { ...NoFilters, duplicates: 'hide' }).map((item) => item.id)).toEqual([4, 5])
  })

  it.each([
    ['equal within 0.004', 100.004, 'equal', true],
    ['above', 101, 'above', true],
    ['above is not equal', 100.004, 'above', false],
    ['below', 99, 'below', true],
  ] as const)('prices %s', (_, price, pricing, kept) => {
    expect(filterProducts([row({ Price: price, CostPrice: 100 })], { ...NoFilters, pricing })).toHaveLength(kept ? 1 : 0)
  })

  it('searches name, code, generic name, manufacturer, category and tags without case', () => {
    const products = [row({ ProductId: 1, Description: 'Milk' }), row({ ProductId: 2, Tags: 'Red, Large' }), row({ ProductId: 3, Manufacturer: 'Harvest' })]
    expect(filterProducts(products, { ...NoFilters, search: 'LARGE' }).map((item) => item.id)).toEqual([2])
    expect(filterProducts(products, { ...NoFilters, search: 'harv' }).map((item) => item.id)).toEqual([3])
  })

  it('groups variants under one brand row kept when an active variant passes the detail filters', () => {
    const products = [row({ ProductId: 1, BrandId: 7, Brand: 'Tee', Taxable: '1' }), row({ ProductId: 2, BrandId: 7, Brand: 'Tee', Active: '0' }), row({ ProductId: 3, Description: 'Soap' })]
    const rows = groupedRows(products, NoFilters)
    expect(rows.map((entry) => (entry.kind === 'brand' ? `brand ${String(entry.activeCount)}/${String(entry.variantCount)}` : entry.description))).toEqual(['Soap', 'brand 1/2'])
    expect(groupedRows(products, { ...NoFilters, flags: ['taxable'] }).map((entry) => entry.kind)).toEqual(['brand'])
  })

  it.each([
    ['ascending', 'asc', ['apple', 'Banana', 'cherry', '', '']],
    ['descending', 'desc', ['cherry', 'Banana', 'apple', '', '']],
  ] as const)('sorts text %s without case, empty values last', (_, direction, expected) => {
    const rows = ['cherry', '', 'apple', 'Banana', ''].map((description) => ({ description }))
    expect(sortRows(rows, { key: 'description', direction }).map((entry) => entry.description)).toEqual(expected)
  })

  it('leaves the cost out of products.csv for a user who may not see costs', () => {
    const products = [row({ Code: 'R1', Description: 'Rice', Category: 'Food', Price: 65000, CostPrice: 58000, Markup: 12.07, Taxable: 'True' })]
    expect(csvText(productsCsvRows(products, false))).toBe('"Code","Name","Category","Price","Markup %","Active","Taxable"\n"R1","Rice","Food","65000","12.07","Yes","Yes"')
  })

  it('sorts numbers with empty values last', () => {
    const rows = [{ price: 5 }, { price: null }, { price: 2 }]
    expect(sortRows(rows, { key: 'price', direction: 'desc' }).map((entry) => entry.price)).toEqual([5, 2, null])
  })

  it('writes products.csv with every cell quoted and flags as Yes or No', () => {
    const products = [row({ Code: 'R1', Description: 'Rice "50kg"', Category: 'Food', Price: 65000, CostPrice: 58000, Markup: 12.07, Taxable: 'True' })]
    expect(csvText(productsCsvRows(products, true))).toBe('"Code","Name","Category","Price","Cost Price","Markup %","Active","Taxable"\n"R1","Rice ""50kg""","Food","65000","58000","12.07","Yes","Yes"')
  })
})

describe('product codes', () => {
  it.each([
    ['2026-01-01T00:00:00Z', '78277134116992'],
    ['2026-01-01T00:00:00.123Z', '78277135346992'],
  ])('at %s the code is %s', (time, code) => {
    expect(generateProductCode(Date.parse(time))).toBe(code)
  })
})

describe('service form rules', () => {
  const valid = { code: 'S1', description: 'Wrap', departmentId: '1', cost: '0', price: '500', active: true, taxable: false, online: false, products: [] }
  it.each([
    ['nothing', {}, {}],
    ['empty code, name and department', { code: ' ', description: '', departmentId: '' }, { code: 'Code is required', description: 'Description is required', departmentId: 'Department is required' }],
    ['negative amounts', { cost: '-1', price: '-0.5' }, { cost: 'Cost cannot be negative', price: 'Price cannot be negative' }],
  ])('reports %s', (_, change, errors) => {
    expect(validateService({ ...valid, ...change })).toEqual(errors)
  })

  it('attaches at least 1, or 0.001 of a product sold in fractions', () => {
    expect([leastQuantity(false), leastQuantity(true)]).toEqual([1, 0.001])
  })
})
