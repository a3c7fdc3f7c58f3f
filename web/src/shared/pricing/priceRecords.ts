import { z } from 'zod'
import { camelFirst, listFlag, number0, text } from '../wire/wireFields.ts'

const rows = <T extends z.ZodType>(row: T) => z.array(z.preprocess(camelFirst, row)).catch([])

export const ProductPrices = z.preprocess(
  camelFirst,
  z.looseObject({
    productId: number0,
    costPrice: number0,
    markup: number0,
    price: number0,
    margin: number0,
    priceLevels: rows(z.looseObject({ priceId: number0, productId: number0, description: text, quantity: number0, price: number0 })),
    wholesales: rows(z.looseObject({ wholeSaleId: number0, productId: number0, description: text, quantity: number0, price: number0, active: listFlag, code: text, online: listFlag })),
    profiles: rows(
      z.looseObject({ profileId: number0, description: text, modeId: number0, correspondingId: number0, pricing: number0, rate: number0, rounding: number0, price: number0, isExplicit: listFlag, recordId: number0 }),
    ),
  }),
)
export type ProductPrices = z.infer<typeof ProductPrices>
export type PriceLevel = ProductPrices['priceLevels'][number]
export type WholesaleDefinition = ProductPrices['wholesales'][number]
export type PriceProfileEntry = ProductPrices['profiles'][number]

export const PriceChangeType = { Cost: 0, Retail: 1, PriceLevel: 2, Profile: 3, Wholesale: 4 } as const

export interface PriceChange {
  type: (typeof PriceChangeType)[keyof typeof PriceChangeType]
  priceId: number
  label: string
  oldPrice: number
  newPrice: number
  markup?: number
  quantity?: number
  profileId?: number
}

const FormulaNames: Record<number, string> = { 0: 'Fixed', 1: 'Markup on Cost', 2: 'Markup on Retail', 3: 'Margin on Cost' }

// "Fixed", or the formula's name with its rate; a kind outside the four reads
// "Mode " and its number in the editor, `unknown` where it is given.
export function formulaText(profile: Pick<PriceProfileEntry, 'pricing' | 'rate'>, unknown?: string): string {
  if (profile.pricing === 0) return 'Fixed'
  const known = FormulaNames[profile.pricing] as string | undefined
  if (known === undefined && unknown !== undefined) return unknown
  const name = known ?? `Mode ${String(profile.pricing)}`
  return `${name} @ ${String(profile.rate)}%`
}
