import { z } from 'zod'
import { record } from '../../../platform/api/memberNames.ts'
import { removedReadBack, savedReadBack } from '../../../shared/humanResources/heldReadBack.ts'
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

const every = (signal: AbortSignal) => list({ params: undefined, signal })

// The service knows no save or removal by a key: after no answer the payroll adjustments are read again.
export const adjustmentReadBacks = {
  save: savedReadBack(every, (row: Adjustment) => row.adjustmentId, (row, fields: AdjustmentBody) => row.staffId === fields.staffId && row.remarks === fields.remarks && row.credit === fields.credit && row.debit === fields.debit && row.date.slice(0, 10) === fields.date, 'the payroll adjustments'),
  remove: removedReadBack(every, (row: Adjustment) => row.adjustmentId, 'the payroll adjustments'),
}

export const AdjustmentService = {
  list: (applied: boolean | undefined) => list({ params: applied }),
  // Sent only through the write road, which adds its key to the body.
  save,
  remove: humanResourcesRemove(Path),
} as const
