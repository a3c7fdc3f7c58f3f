import { envelope, type FakeRoute } from '../../../test/fakeRoute.ts'
import type { PurchasingData, SuggestionFakeData } from '../fakePurchasingData.ts'

// The fake's order suggestions: by stock space (replenishment) and by sales
// performance (generation), with what each was asked.

export const suggestionFakeData = (): SuggestionFakeData => ({
  bySpace: [{ productId: 101, code: 'MLK1', description: 'Milk 1L', unit: 'pc', currentStock: 5, suggestedQuantity: 10 }],
  byPerformance: [
    // Bread is ordered in trays of 12: its 25 become 3 trays.
    { productId: 102, code: 'BRD', description: 'Bread loaf', unit: 'pc', currentStock: 2, businessRequired: 25, reason: 'Sold 46 in 30 days', packPlan: { offerings: [{ priceId: 7, description: 'Tray', packSize: 12 }], selectedPriceId: 7 } },
    { productId: 101, code: 'MLK1', description: 'Milk 1L', unit: 'pc', currentStock: 5, suggestedQuantity: 8, reason: 'Sold 20 in 30 days', offerings: [{ priceId: 5, description: 'Crate', packSize: 6 }] },
    // Its saved pack is no longer offered.
    { productId: 104, code: 'SGR', description: 'Sugar (kg)', unit: 'kg', currentStock: 3.5, suggestedQuantity: 4.5, reason: 'Sold 9 in 30 days', selectedPriceId: 9, offerings: [] },
  ],
  asked: [],
})

export const generationRoutes: FakeRoute<PurchasingData>[] = [
  {
    method: 'GET',
    path: '/inventory-operations/replenishment',
    answer: (data, { query }) => {
      data.suggestions.asked.push({ by: 'space', request: Object.fromEntries(query) })
      return envelope(data.suggestions.bySpace)
    },
  },
  {
    method: 'POST',
    path: '/inventory-operations/generate',
    answer: (data, { body }) => {
      data.suggestions.asked.push({ by: 'performance', request: body })
      return envelope(data.suggestions.byPerformance)
    },
  },
]
