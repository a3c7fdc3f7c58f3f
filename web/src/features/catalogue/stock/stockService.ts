import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { loggedCall } from '../../../shared/serviceCalls/loggedCall.ts'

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
}

const getAdjustmentTypes = endpoint({ method: 'GET', path: '/stocks/adjustment-types', reply: AdjustmentTypes, label: 'Fetch Adjustment Types' })
export const adjustStock = endpoint({ method: 'POST', safety: { readBack: 'Fetch Stocks' }, path: '/stocks/adjustments', reply: Acknowledged, label: 'Adjust Stock' })

export const StockService = {
  getAdjustmentTypes: (): Promise<AdjustmentType[]> => logged(getAdjustmentTypes.label, () => getAdjustmentTypes()),
  adjustStock: (adjustment: StockAdjustment, signal?: AbortSignal): Promise<Acknowledged> => logged(adjustStock.label, () => adjustStock({ body: adjustment, signal })),
}
