import { describe, expect, it } from 'vitest'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { envelope } from '../../../test/fakeRoute.ts'
import { purchasingData, purchasingRoutes } from '../fakeRoutes.ts'
import { generationRequest, settingsReady, startSettings } from './generationForm.ts'
import { orderBody, type OrderLine } from './orderLines.ts'
import { OrderSuggestionService } from './orderSuggestions.ts'
import { planOf, previewRows, withSuggestions } from './suggestedLines.ts'

serveFakeService()

const serve = (change: (data: ReturnType<typeof purchasingData>) => void = () => undefined) => {
  const data = purchasingData()
  change(data)
  service.use(fakeRoutes(purchasingRoutes, data))
  return data
}

describe('the generation request', () => {
  it('sends the defaults: 30 days of cover, 180 of validity, 1.5 times consumption, the pack factor, for the supplier', () => {
    expect(generationRequest({ ...startSettings(), mode: 'performance' }, 3, 1)).toEqual({ horizonDays: 30, validityDays: 180, exclusionMultiplier: 1.5, applyFactor: true, scope: 0, supplierId: 3, storeId: 1, filterMode: 'supplier' })
  })

  it.each([
    ['stock space needs no days', { mode: 'space', horizonDays: '' }, true],
    ['whole days of cover', { mode: 'performance', horizonDays: '45' }, true],
    ['no cover', { mode: 'performance', horizonDays: '' }, false],
    ['a fraction of a day', { mode: 'performance', validityDays: '1.5' }, false],
    ['zero days', { mode: 'performance', validityDays: '0' }, false],
  ] as const)('%s', (_case, change, ready) => {
    expect(settingsReady({ ...startSettings(), ...change })).toBe(ready)
  })
})

describe('the suggestions as read', () => {
  it('asks for stock space by scope, store and supplier', async () => {
    const data = serve()
    const [milk] = await OrderSuggestionService.byStockSpace({ params: { scope: 2, storeId: 1, supplierId: 3 } })
    expect(data.suggestions.asked).toEqual([{ by: 'space', request: { scope: '2', storeId: '1', supplierId: '3' } }])
    expect(milk).toMatchObject({ productId: 101, stock: 5, baseQuantity: 10, basis: 'Required quantity based on configured stock capacity.' })
  })

  it.each([
    ['the suggested quantity first', { suggestedQuantity: 8, businessRequired: 20 }, { baseQuantity: 8 }],
    ['else what the business requires', { businessRequired: 25 }, { baseQuantity: 25 }],
    ['its own reason as the basis', { suggestedQuantity: 1, reason: 'Sold 46 in 30 days' }, { basis: 'Sold 46 in 30 days' }],
    ['packs and the saved pack from its pack plan', { suggestedQuantity: 1, packPlan: { offerings: [{ priceId: 7, description: 'Tray', packSize: 12 }], selectedPriceId: 7 } }, { offerings: [{ priceId: 7, description: 'Tray', packSize: 12 }], preferredPriceId: 7 }],
    ['else from the row', { suggestedQuantity: 1, offerings: [{ priceId: '5', description: 'Crate', packSize: '6' }], selectedPriceId: 9 }, { offerings: [{ priceId: 5, packSize: 6 }], preferredPriceId: 9 }],
  ])('a suggestion takes %s', async (_case, row, expected) => {
    serve((data) => { data.suggestions.byPerformance = [{ productId: 102, ...row }] })
    const [read] = await OrderSuggestionService.bySalesPerformance({ body: generationRequest(startSettings(), 1, 1) })
    expect(read).toMatchObject(expected)
  })

  it('refuses a reply whose suggestion names no product', async () => {
    service.use(fakeRoutes([{ method: 'POST', path: '/inventory-operations/generate', answer: () => envelope([{ suggestedQuantity: 4 }]) }], null))
    await expect(OrderSuggestionService.bySalesPerformance({ body: {} })).rejects.toThrow('The service answered something unexpected.')
  })
})

const bread = { id: 102, code: 'BRD', description: 'Bread loaf', unit: 'pc', allowFractions: false, costPrice: 400 }
const products = [{ id: 101, code: 'MLK1', description: 'Milk 1L', unit: 'pc', allowFractions: false, costPrice: 900 }, bread]

describe('adding the selected suggestions', () => {
  it('replaces their products in place, adds the new ones at final quantity and cost, and leaves out the unselected', async () => {
    serve()
    const rows = previewRows(await OrderSuggestionService.bySalesPerformance({ body: generationRequest(startSettings(), 1, 1) }))
    expect(rows.map((row) => [row.suggestion.productId, planOf(row).breakdown, planOf(row).preferenceUnavailable])).toEqual([
      [102, '3 packs × 12 = 36 units', false],
      [101, '8 base units', false],
      [104, '4.5 base units', true],
    ])
    const typed: OrderLine[] = [
      { productId: 102, product: bread, quantity: '5', agreedPrice: '380' },
      { productId: 103, product: { code: 'EGG', description: 'Eggs', unit: 'crate', allowFractions: false, costPrice: 2500 }, quantity: '2', agreedPrice: '2500' },
    ]
    const chosen = rows.map((row) => (row.suggestion.productId === 104 ? { ...row, selected: false } : row.suggestion.productId === 101 ? { ...row, priceId: 5 } : row))
    const lines = withSuggestions(typed, chosen, products)
    expect(lines.map((line) => [line.productId, line.quantity, line.agreedPrice])).toEqual([
      [102, '36', '400'],
      [103, '2', '2500'],
      [101, '12', '900'],
    ])
    expect(orderBody({ supplierId: 1, outletId: null, receivingStoreId: 1, remarks: '' }, lines).items).toEqual([
      { productId: 102, quantity: 36, agreedPrice: 400, selectedPriceId: 7, recommendedBaseQuantity: 25, packSelectionSpecified: true },
      { productId: 103, quantity: 2, agreedPrice: 2500, selectedPriceId: null, recommendedBaseQuantity: null, packSelectionSpecified: false },
      { productId: 101, quantity: 12, agreedPrice: 900, selectedPriceId: 5, recommendedBaseQuantity: 8, packSelectionSpecified: true },
    ])
  })

  it('orders a product in base units when it is taken that way, its recommendation kept', () => {
    const rows = previewRows([{ productId: 101, code: 'MLK1', description: 'Milk 1L', unit: 'pc', stock: 5, baseQuantity: 8, basis: '', offerings: [{ priceId: 5, description: 'Crate', packSize: 6 }], preferredPriceId: 5 }])
    const lines = withSuggestions([], rows.map((row) => ({ ...row, priceId: null })), products)
    expect(orderBody({ supplierId: 1, outletId: null, receivingStoreId: 1, remarks: '' }, lines).items).toEqual([{ productId: 101, quantity: 8, agreedPrice: 900, selectedPriceId: null, recommendedBaseQuantity: 8, packSelectionSpecified: false }])
  })
})
