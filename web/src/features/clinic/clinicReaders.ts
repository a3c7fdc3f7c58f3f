import { z } from 'zod'
import { record } from '../../platform/api/memberNames.ts'

// The clinic's records as the service sends them; camelCase or PascalCase members.

export const id = z.coerce.number()
export const text = z.union([z.string(), z.number()]).transform(String).nullish().transform((value) => value ?? '')
export const flag = z.boolean().nullish().transform((value) => value === true)

export const Patient = record({ id, name: text, code: text, active: z.boolean().nullish().transform((value) => value !== false) })
export type Patient = z.output<typeof Patient>

export const patientLabel = (patient: Patient): string => `${patient.name}${patient.code ? ` · ${patient.code}` : ''}${patient.active ? '' : ' (inactive account)'}`

export const Appointment = record({ id, patientId: id, date: text, consultationType: z.coerce.number(), description: text })
export type Appointment = z.output<typeof Appointment>

export const Encounter = record({
  id,
  code: text,
  patientId: id,
  description: text,
  consultationType: z.coerce.number(),
  startDate: text,
  endDate: text,
  isClosed: flag,
  doctorId: z.coerce.number().nullish(),
  vitals: flag,
})
export type Encounter = z.output<typeof Encounter>

export const WorklistEntry = record({ encounter: Encounter, patientName: text })
export type WorklistEntry = z.output<typeof WorklistEntry>

export const PendingCharge = record({ id, itemId: id, typeId: z.coerce.number(), quantity: z.coerce.number(), price: z.coerce.number() })
export type PendingCharge = z.output<typeof PendingCharge>

export const CatalogueItem = record({ itemId: id, typeId: z.coerce.number(), description: text, code: text, price: z.coerce.number(), allowFractions: flag })
export type CatalogueItem = z.output<typeof CatalogueItem>

const VitalValues = record({ temperature: text, pulseRate: text, breathing: text, bloodPressure: text, weight: text })
export const Vitals = record({ id, date: text, values: VitalValues.nullish().transform((values) => values ?? null), enteredBy: text, unrecognizedData: flag })
export type Vitals = z.output<typeof Vitals>

export const ClinicalNote = record({ id, date: text, typeId: z.coerce.number(), description: text, items: z.array(z.string()).nullish().transform((items) => items ?? []), enteredBy: text, unrecognizedData: flag })
export type ClinicalNote = z.output<typeof ClinicalNote>

const ClinicalItem = record({ id, type: z.coerce.number(), description: text, remarks: text, quantity: z.coerce.number() })
export const ClinicalItemRecord = record({ id, date: text, typeId: z.coerce.number(), description: text, items: z.array(ClinicalItem).nullish().transform((items) => items ?? []), enteredBy: text, unrecognizedData: flag })
export type ClinicalItemRecord = z.output<typeof ClinicalItemRecord>

export const ClinicalCatalogueEntry = record({ id, description: text, code: text })
export type ClinicalCatalogueEntry = z.output<typeof ClinicalCatalogueEntry>

export const Doctor = record({ id, name: text, description: text }).transform(({ id: doctorId, name, description }) => ({ id: doctorId, name: name || description }))
export type Doctor = z.output<typeof Doctor>

export const BillingStore = record({ id, description: text, name: text }).transform(({ id: storeId, description, name }) => ({ id: storeId, description: description || name }))
export type BillingStore = z.output<typeof BillingStore>

const VisitTypes: Readonly<Record<number, string>> = { 0: 'General', 1: 'Medical check', 2: 'Antenatal', 3: 'Baby vaccination' }

export const visitTypeName = (type: number, unknown: 'appointment' | 'encounter'): string =>
  VisitTypes[type] ?? (unknown === 'appointment' ? 'Unspecified legacy type' : 'Unspecified')

export const visitTypes = Object.entries(VisitTypes).map(([value, label]) => ({ value: Number(value), label }))

export const chargeTypeName = (type: number): string => (type === 1 ? 'Service' : 'Product')
