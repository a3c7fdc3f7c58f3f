import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { operationRows } from '../../../shared/inventoryOperations/operationReplies.ts'
import type { PackOffering } from './packPlan.ts'

// What the service suggests ordering from a supplier: by the stock space the
// stores are set up with, or by what sold. Each suggestion's base quantity is
// what it asks for, else what the business needs.

export const DefaultBasisText = 'Required quantity based on configured stock capacity.'

const figure = z.unknown().optional().transform((value) => (value === null || value === undefined || value === '' || !Number.isFinite(Number(value)) ? null : Number(value)))
const words = z.unknown().optional().transform((value) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : ''))

const Offering = z.looseObject({ priceId: z.coerce.number(), description: words, packSize: z.coerce.number() })
const Offerings = z.array(Offering).nullish().transform((offerings): PackOffering[] => (offerings ?? []).filter((offering) => offering.packSize > 0))

const Suggestion = z
  .looseObject({
    productId: z.coerce.number().int().positive(),
    code: words,
    description: words,
    unit: words,
    currentStock: figure,
    stock: figure,
    suggestedQuantity: figure,
    businessRequired: figure,
    reason: words,
    offerings: Offerings,
    selectedPriceId: figure,
    packPlan: z.looseObject({ offerings: Offerings, selectedPriceId: figure }).nullish(),
  })
  .transform((row) => ({
    productId: row.productId,
    code: row.code,
    description: row.description,
    unit: row.unit,
    stock: row.currentStock ?? row.stock,
    baseQuantity: row.suggestedQuantity ?? row.businessRequired ?? 0,
    basis: row.reason === '' ? DefaultBasisText : row.reason,
    offerings: row.packPlan?.offerings.length ? row.packPlan.offerings : row.offerings,
    // The pack this product was last ordered in, which may no longer be offered.
    preferredPriceId: row.packPlan?.selectedPriceId ?? row.selectedPriceId,
  }))
export type Suggestion = z.output<typeof Suggestion>

// A list reply is its `data`, else its `result`, else itself; every row must read.
const Suggestions = z.unknown().transform(operationRows).pipe(z.array(Suggestion))

const Label = 'Inventory operation'

export interface GenerationRequest {
  horizonDays: number
  validityDays: number
  exclusionMultiplier: number
  applyFactor: boolean
  scope: number
  supplierId: number
  storeId: number
  filterMode: 'supplier'
}

export const OrderSuggestionService = {
  byStockSpace: endpoint({
    method: 'GET',
    path: ({ scope, storeId, supplierId }: { scope: number; storeId: number; supplierId: number }) =>
      `/inventory-operations/replenishment?${new URLSearchParams({ scope: String(scope), storeId: String(storeId), supplierId: String(supplierId) }).toString()}`,
    reply: Suggestions,
    label: Label,
  }),
  bySalesPerformance: endpoint({ method: 'POST', safety: { readBack: 'Inventory operation' }, path: '/inventory-operations/generate', reply: Suggestions, label: Label }),
}
