import { z } from 'zod'
import { record } from '../../../platform/api/memberNames.ts'
import { flag, id, text } from '../clinicReaders.ts'

// The laboratory's records as the service sends them; camelCase or PascalCase members.

export const LabReference = record({ id, description: text, minValue: text, maxValue: text })
export type LabReference = z.output<typeof LabReference>

export const LabTest = record({ serviceId: id, code: text, description: text, active: z.boolean().nullish().transform((value) => value !== false) })
export type LabTest = z.output<typeof LabTest>

export const LabRequest = record({ requestId: id, patientName: text, test: text, date: text, customerId: id })
export type LabRequest = z.output<typeof LabRequest>

export const LabResultItem = record({ referenceId: id, description: text, minValue: text, maxValue: text, value: text })
export type LabResultItem = z.output<typeof LabResultItem>

export const LabResult = record({
  labNo: text,
  request: text,
  sample: text,
  details: text,
  completed: flag,
  items: z.array(LabResultItem).nullish().transform((items) => items ?? []),
})
export type LabResult = z.output<typeof LabResult>
