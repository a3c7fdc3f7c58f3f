import { z } from 'zod'
import { record } from '../../../platform/api/memberNames.ts'
import { removedReadBack, savedReadBack } from '../../../shared/humanResources/heldReadBack.ts'
import { humanResourcesRead, humanResourcesRemove, humanResourcesSave, queryOf } from '../../../shared/humanResources/humanResourcesService.ts'

const words = z.union([z.string(), z.number()]).transform(String).nullable().catch('').transform((value) => value ?? '')

const ExemptionReader = record({
  id: z.coerce.number(),
  staffId: z.coerce.number().catch(0),
  staff: words,
  description: words,
  type: z.coerce.number().catch(0),
  date: words,
  // An input of unknown state is taken as applied, so it is never edited.
  applied: z.boolean().catch(true),
})
export type Exemption = z.output<typeof ExemptionReader>
const Exemptions = z.array(ExemptionReader).nullable().catch([]).transform((rows) => rows ?? [])

// What a save sends.
export interface ExemptionBody {
  staffId: number
  description: string
  type: number
  date: string
}

const Path = 'payroll/exemptions'
const list = humanResourcesRead((applied: boolean | undefined) => `${Path}${queryOf({ applied })}`, Exemptions)
const save = humanResourcesSave(Path)

const every = (signal: AbortSignal) => list({ params: undefined, signal })

// The service knows no save or removal by a key: after no answer the attendance exemptions are read again.
export const exemptionReadBacks = {
  save: savedReadBack(every, (row: Exemption) => row.id, (row, fields: ExemptionBody) => row.staffId === fields.staffId && row.description === fields.description && row.type === fields.type && row.date.slice(0, 10) === fields.date, 'the attendance exemptions'),
  remove: removedReadBack(every, (row: Exemption) => row.id, 'the attendance exemptions'),
}

export const ExemptionService = {
  list: (applied: boolean | undefined) => list({ params: applied }),
  // Sent only through the write road, which adds its key to the body.
  save,
  remove: humanResourcesRemove(Path),
} as const
