import { z } from 'zod'
import { record } from '../../../platform/api/memberNames.ts'
import { humanResourcesRead, humanResourcesRemove, humanResourcesSave, queryOf } from '../../../shared/humanResources/humanResourcesService.ts'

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
const list = humanResourcesRead((applied: boolean | undefined) => `${Path}${queryOf({ applied })}`, Adjustments)
const save = humanResourcesSave(Path)

export const AdjustmentService = {
  list: (applied: boolean | undefined) => list({ params: applied }),
  save: (adjustmentId: number | null, body: AdjustmentBody) => save(adjustmentId, body),
  remove: humanResourcesRemove(Path),
} as const
