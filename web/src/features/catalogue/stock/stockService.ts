import { z } from 'zod'
import { ApiClient, type ApiRequestOptions } from '../../../platform/api/apiClient.ts'
import { readReply } from '../../../platform/api/readReply.ts'
import { signedIn } from '../../../platform/auth/signedIn.ts'
import { loggedCall } from '../loggedCall.ts'
import { camelFirst, number0, text } from '../wireRecord.ts'

const call = (label: string): ApiRequestOptions => ({ ...signedIn(), reply: 'body', label })
const logged = loggedCall('StockService')

const quantities = z.unknown().optional().transform((value): Record<string, number> => {
  if (typeof value !== 'object' || value === null) return {}
  return Object.fromEntries(Object.entries(value).map(([store, quantity]) => [store, Number.isFinite(Number(quantity)) ? Number(quantity) : 0]))
})

const StockRow = z.preprocess(camelFirst, z.object({ productId: number0, description: text, total: number0, cost: number0, storeQuantities: quantities }))
const StockStore = z.preprocess(camelFirst, z.object({ storeId: number0, name: text, outletId: number0 }))

export const StockList = z.preprocess(
  camelFirst,
  z.object({ items: z.array(StockRow).default([]), stores: z.array(StockStore).default([]) }),
)
export type StockList = z.infer<typeof StockList>
export type StockStore = z.infer<typeof StockStore>

// An adjustment type's id may come as typeId, TypeId, id or Id; only whole ids
// of 0 or more are offered.
const AdjustmentType = z.unknown().transform((value): { typeId: number; description: string } | null => {
  if (typeof value !== 'object' || value === null) return null
  const record = value as Record<string, unknown>
  const id = [record.typeId, record.TypeId, record.id, record.Id].find((candidate) => candidate !== undefined && candidate !== null && candidate !== '')
  const typeId = Number(id)
  if (!Number.isInteger(typeId) || typeId < 0) return null
  const description = record.description ?? record.Description
  return { typeId, description: typeof description === 'string' ? description : '' }
})
export const AdjustmentTypes = z
  .array(AdjustmentType)
  .catch([])
  .transform((types) => types.filter((type) => type !== null))
export type AdjustmentType = z.infer<typeof AdjustmentTypes>[number]

export interface StockAdjustment {
  productId: number
  storeId: number
  adjustBy: number
  adjustmentTypeId: number
  cost: number
  remarks: string | null
  // The attempt key: a repeat of the same adjustment is recognised by it.
  uniqueReference: string
}

export const StockService = {
  getStocks: (advance = false, since?: string): Promise<StockList> =>
    logged('Fetch Stocks', async () => {
      const reply = await ApiClient.get(`/stocks?advance=${String(advance)}${since ? `&since=${encodeURIComponent(since)}` : ''}`, call('Fetch Stocks'))
      return readReply(StockList, reply.data, 'Fetch Stocks')
    }),
  getAdjustmentTypes: (): Promise<AdjustmentType[]> =>
    logged('Fetch Adjustment Types', async () => readReply(AdjustmentTypes, (await ApiClient.get('/stocks/adjustment-types', call('Fetch Adjustment Types'))).data, 'Fetch Adjustment Types')),
  adjustStock: (adjustment: StockAdjustment, signal?: AbortSignal): Promise<unknown> =>
    logged('Adjust Stock', async () => (await ApiClient.post('/stocks/adjustments', adjustment, { ...call('Adjust Stock'), signal })).data),
}
