import type { TagPair } from './brandRecords.ts'
import type { VariantFlag } from './brandService.ts'

// The items chosen of one attribute, in the attribute's own order.
export interface ChosenTag {
  id: number
  items: readonly { id: number; description: string }[]
}

export interface Combination {
  pairs: TagPair[]
  labels: string[]
}

// The sorted "tag=item" pairs that identify a variant.
export const pairsKey = (pairs: readonly TagPair[]): string =>
  pairs
    .map((pair) => `${String(pair.tagId)}=${String(pair.tagItemId)}`)
    .sort()
    .join(',')

// Every combination of the chosen items: the attributes in ascending id, the
// first varying slowest; combinations an existing variant already has are
// left out.
export function combinations(tags: readonly ChosenTag[], existing: readonly (readonly TagPair[])[] = []): Combination[] {
  const chosen = tags.filter((tag) => tag.items.length > 0).sort((a, b) => a.id - b.id)
  if (chosen.length === 0) return []
  let all: Combination[] = [{ pairs: [], labels: [] }]
  for (const tag of chosen) {
    all = all.flatMap((partial) => tag.items.map((item) => ({ pairs: [...partial.pairs, { tagId: tag.id, tagItemId: item.id }], labels: [...partial.labels, item.description] })))
  }
  const taken = new Set(existing.map(pairsKey))
  return all.filter((combination) => !taken.has(pairsKey(combination.pairs)))
}

export interface VariantRow {
  key: string
  code: string
  description: string
  cost: string
  markup: string
  price: string
  pairs: TagPair[]
}

// The prefix, then the 1-based position padded to the digits of the count.
export const variantCode = (prefix: string, position: number, count: number): string => `${prefix}${String(position).padStart(String(count).length, '0')}`

// The rows of the combinations, unless `previous` is empty (a regeneration):
// a row keeps the code of the row at its position, so the codes stay unique
// and in order, and the prices typed for its own combination, so a price
// never moves to another variant when a selection is dropped. A position
// beyond the previous rows takes the first free code from its own.
export function variantRows(brandName: string, prefix: string, found: readonly Combination[], previous: readonly VariantRow[] = []): VariantRow[] {
  const priced = new Map(previous.map((row) => [row.key, row]))
  const taken = new Set(previous.slice(0, found.length).map((row) => row.code))
  const freeCode = (position: number): string => {
    let next = position
    while (taken.has(variantCode(prefix, next, found.length))) next += 1
    const code = variantCode(prefix, next, found.length)
    taken.add(code)
    return code
  }
  return found.map((combination, index) => {
    const key = pairsKey(combination.pairs)
    const before = priced.get(key)
    return {
      key,
      code: (previous[index] as VariantRow | undefined)?.code ?? freeCode(index + 1),
      description: `${brandName} - ${combination.labels.join(' / ')}`,
      cost: before?.cost ?? '',
      markup: before?.markup ?? '',
      price: before?.price ?? '',
      pairs: combination.pairs,
    }
  })
}

const numberOf = (value: string): number | null => (value.trim() === '' || !Number.isFinite(Number(value)) ? null : Number(value))

// cost + cost × markup / 100 for a cost above 0, rounded up to a multiple of
// `rounding` when that is above 0; null when there is no price to give.
export function markedUpPrice(cost: string, markup: string, rounding: number): number | null {
  const base = numberOf(cost)
  const percent = numberOf(markup)
  if (base === null || base <= 0 || percent === null) return null
  const price = base + (base * percent) / 100
  if (rounding > 0) return Math.ceil(price / rounding - 1e-9) * rounding
  return Math.round(price * 1e6) / 1e6
}

// A row whose cost or markup changed gets its price from them when it can.
export function withRowPricing(row: VariantRow, patch: Partial<Pick<VariantRow, 'cost' | 'markup' | 'price'>>, rounding: number): VariantRow {
  const next = { ...row, ...patch }
  if (patch.price !== undefined) return next
  const price = markedUpPrice(next.cost, next.markup, rounding)
  return price === null ? next : { ...next, price: String(price) }
}

export interface AllPricing {
  cost: string
  markup: string
  price: string
}

// The price "Apply to all" shows for its cost and markup: two decimals without
// a rounding setting; clearing the markup clears it.
export function allPricingPrice(pricing: AllPricing, rounding: number): string {
  if (pricing.markup.trim() === '') return ''
  const price = markedUpPrice(pricing.cost, pricing.markup, rounding)
  if (price === null) return pricing.price
  return rounding > 0 ? String(price) : price.toFixed(2)
}

// "Apply to all": the given cost on every row, every markup the given one or
// "0", then the given price, or the price worked out from a given markup.
export function applyToAll(rows: readonly VariantRow[], pricing: AllPricing, rounding: number): VariantRow[] {
  return rows.map((row) => {
    const cost = pricing.cost.trim() === '' ? row.cost : pricing.cost
    const markup = pricing.markup.trim() === '' ? '0' : pricing.markup
    let price = row.price
    if (pricing.price.trim() !== '') price = pricing.price
    else if (pricing.markup.trim() !== '') {
      const worked = markedUpPrice(cost, markup, rounding)
      if (worked !== null) price = String(worked)
    }
    return { ...row, cost, markup, price }
  })
}

export const FlagLabels: Readonly<Record<VariantFlag, string>> = {
  taxable: 'Taxable',
  watched: 'Watched',
  online: 'Online',
  allowFractions: 'Allow Fractions',
  rawMaterial: 'Raw Material',
  produce: 'Produce',
}

export type BrandErrors = Partial<Record<'code' | 'description' | 'manufacturerId' | 'categoryId', string>>

// The brand fields the wizard (for a new brand) and the editor require.
export const validateBrand = (values: { code: string; description: string; manufacturerId: string; categoryId: string }): BrandErrors => {
  const errors: BrandErrors = {}
  if (values.code.trim() === '') errors.code = 'Code is required'
  if (values.description.trim() === '') errors.description = 'Name is required'
  if (values.manufacturerId === '') errors.manufacturerId = 'Manufacturer is required'
  if (values.categoryId === '') errors.categoryId = 'Category is required'
  return errors
}
