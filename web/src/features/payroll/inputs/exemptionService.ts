import { z } from 'zod'
import { readReply } from '../../../platform/api/readReply.ts'
import { record } from '../../../platform/api/memberNames.ts'
import { HumanResourcesService as HR } from '../../../shared/humanResources/humanResourcesService.ts'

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

export const ExemptionService = {
  list: async (applied: boolean | undefined) => readReply(Exemptions, await HR.get(Path, { applied }), 'Attendance exemptions'),
  save: (id: number | null, body: ExemptionBody) => HR.save(Path, id, body),
  remove: (id: number) => HR.delete(`${Path}/${String(id)}`),
} as const
