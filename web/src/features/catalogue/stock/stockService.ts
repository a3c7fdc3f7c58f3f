import { z } from 'zod'
import { ApiClient, type ApiRequestOptions } from '../../../platform/api/apiClient.ts'
import { readReply } from '../../../platform/api/readReply.ts'
import { signedIn } from '../../../platform/auth/signedIn.ts'
import { loggedCall } from '../loggedCall.ts'

const call = (label: string): ApiRequestOptions => ({ ...signedIn(), reply: 'body', label })
const logged = loggedCall('StockService')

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
  getAdjustmentTypes: (): Promise<AdjustmentType[]> =>
    logged('Fetch Adjustment Types', async () => readReply(AdjustmentTypes, (await ApiClient.get('/stocks/adjustment-types', call('Fetch Adjustment Types'))).data, 'Fetch Adjustment Types')),
  adjustStock: (adjustment: StockAdjustment, signal?: AbortSignal): Promise<unknown> =>
    logged('Adjust Stock', async () => (await ApiClient.post('/stocks/adjustments', adjustment, { ...call('Adjust Stock'), signal })).data),
}
