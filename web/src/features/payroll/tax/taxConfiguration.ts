import { z } from 'zod'

// The payroll tax document the business service applies: pension, reliefs,
// bands and the minimum tax. Every number is stored as a number.

const number = z.coerce.number().catch(0)
const flag = z.boolean().catch(false)
const words = z.string().nullable().catch('').transform((value) => value ?? '')

const Relief = z.looseObject({
  reliefId: z.string().catch(''),
  name: words,
  enabled: z.boolean().catch(true),
  type: z.union([z.literal(1), z.literal(2)]).catch(1),
  value: number,
  targetType: z.union([z.literal(1), z.literal(2)]).catch(1),
  targetPremiumIds: z.array(z.coerce.number()).catch([]),
  capAmount: z.coerce.number().nullable().catch(null),
  showInReport: z.boolean().catch(false),
  conditions: z.unknown().optional().transform((value) => value ?? null),
})
export type TaxRelief = z.output<typeof Relief>
const Band = z.looseObject({ order: number, threshold: number, ratePercent: number, description: words })
export type TaxBand = z.output<typeof Band>

export const TaxConfigurationReader = z.looseObject({
  schemaVersion: z.literal(1).catch(1),
  metadata: z.looseObject({ description: words }).catch({ description: '' }),
  pension: z
    .looseObject({ enabled: flag, employeeRatePercent: number, employerRatePercent: number, treatEmployeeContributionAsRelief: flag })
    .catch({ enabled: false, employeeRatePercent: 0, employerRatePercent: 0, treatEmployeeContributionAsRelief: false }),
  reliefs: z.array(Relief).catch([]),
  taxBands: z.array(Band).catch([]),
  minimumTax: z.looseObject({ enabled: flag, ratePercent: number, description: words }).catch({ enabled: false, ratePercent: 0, description: '' }),
})
export type TaxConfiguration = z.output<typeof TaxConfigurationReader>

export const defaultTaxConfiguration = (): TaxConfiguration => ({
  schemaVersion: 1,
  metadata: { description: '' },
  pension: { enabled: false, employeeRatePercent: 0, employerRatePercent: 0, treatEmployeeContributionAsRelief: false },
  reliefs: [],
  taxBands: [],
  minimumTax: { enabled: false, ratePercent: 0, description: '' },
})

// A number field's text as stored: a value that is not a number becomes 0.
export const numberOf = (text: string): number => {
  const value = Number(text)
  return text.trim() === '' || !Number.isFinite(value) ? 0 : value
}

// "12, x, 0, 18" → [12, 18].
export const premiumIdsOf = (text: string): number[] =>
  text
    .split(',')
    .map((entry) => Number(entry.trim()))
    .filter((id) => Number.isFinite(id) && id > 0)

export const newReliefId = (): string => (typeof crypto.randomUUID === 'function' ? crypto.randomUUID() : `relief-${String(Date.now())}`)

// Adding or editing a band numbers every band in list order; deleting does not.
export const renumbered = (bands: readonly TaxBand[]): TaxBand[] => bands.map((band, index) => ({ ...band, order: index + 1 }))
// A band without a description is named by its place: "Band 1" for the first.
export const bandTitle = (band: TaxBand, index: number): string => band.description.trim() || `Band ${String(band.order >= 1 ? band.order : index + 1)}`
