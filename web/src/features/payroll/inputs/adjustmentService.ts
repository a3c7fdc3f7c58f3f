import { z } from 'zod'
import { readReply } from '../../../platform/api/readReply.ts'
import { record } from '../../../platform/api/memberNames.ts'
import { HumanResourcesService as HR } from '../../../shared/humanResources/humanResourcesService.ts'

const words = z.union([z.string(), z.number()]).transform(String).nullable().catch('').transform((value) => value ?? '')
const amount = z.coerce.number().catch(0)

const AdjustmentReader = record({
  adjustmentId: z.coerce.number(),
  staffId: z.coerce.number().catch(0),
  staff: words,
  remarks: words,
  credit: amount,
  debit: amount,
  date: words,
  // An input of unknown state is taken as applied, so it is never edited.
  applied: z.boolean().catch(true),
})
export type Adjustment = z.output<typeof AdjustmentReader>
const Adjustments = z.array(AdjustmentReader).nullable().catch([]).transform((rows) => rows ?? [])

// What a save sends.
export interface AdjustmentBody {
  staffId: number
  remarks: string
  credit: number
  debit: number
  date: string
}

const Path = 'payroll/adjustments'

export const AdjustmentService = {
  list: async (applied: boolean | undefined) => readReply(Adjustments, await HR.get(Path, { applied }), 'Payroll adjustments'),
  save: (adjustmentId: number | null, body: AdjustmentBody) => HR.save(Path, adjustmentId, body),
  remove: (adjustmentId: number) => HR.delete(`${Path}/${String(adjustmentId)}`),
} as const
