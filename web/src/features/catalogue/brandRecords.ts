import { z } from 'zod'
import { camelFirst, listFlag, number0, text, textOrNull } from './wireRecord.ts'

export interface TagPair {
  tagId: number
  tagItemId: number
}

// "1=11,2=21" as the pairs it names; malformed parts are dropped.
export function readTagPairs(value: string): TagPair[] {
  return value
    .split(',')
    .map((part) => part.trim().split('='))
    .filter((part) => part.length === 2)
    .map(([tagId, tagItemId]) => ({ tagId: Number(tagId), tagItemId: Number(tagItemId) }))
    .filter((pair) => Number.isInteger(pair.tagId) && Number.isInteger(pair.tagItemId) && pair.tagId > 0 && pair.tagItemId > 0)
}

export interface BrandVariant {
  productId: number
  code: string
  description: string
  unit: string
  costPrice: number
  price: number
  active: boolean
  taxable: boolean
  watched: boolean
  online: boolean
  allowFractions: boolean
  rawMaterial: boolean
  produce: boolean
  tagPairs: TagPair[]
  imageUrl: string
}

export interface BrandDetail {
  id: number
  universalId: string
  code: string
  description: string
  manufacturerId: number
  manufacturer: string
  categoryId: number
  category: string
  departmentId: number
  department: string
  tags: string
  updatedBy: string
  updatedOn: string | null
  variants: BrandVariant[]
}

// A variant's `active` is true unless the service says otherwise.
const activeFlag = z.unknown().optional().transform((value) => value === undefined || value === null || value === true || value === '1' || value === 'True')

const BrandVariantRecord = z.preprocess(
  camelFirst,
  z
    .looseObject({
      productId: number0,
      code: text,
      description: text,
      unit: text,
      costPrice: number0,
      price: number0,
      active: activeFlag,
      taxable: listFlag,
      watched: listFlag,
      online: listFlag,
      allowFractions: listFlag,
      rawMaterial: listFlag,
      produce: listFlag,
      tagPairs: text,
      imageUrl: text,
    })
    .transform((row): BrandVariant => ({ ...row, tagPairs: readTagPairs(row.tagPairs) })),
)

export const BrandDetailRecord = z.preprocess(
  camelFirst,
  z
    .looseObject({
      brandId: number0,
      id: number0,
      universalId: text,
      code: text,
      description: text,
      manufacturerId: number0,
      manufacturer: text,
      categoryId: number0,
      category: text,
      departmentId: number0,
      department: text,
      tags: text,
      updatedBy: text,
      updatedOn: textOrNull,
      variants: z.array(BrandVariantRecord).catch([]),
    })
    .transform(({ brandId, id, ...rest }): BrandDetail => ({ ...rest, id: id || brandId })),
)

export interface BrandImage {
  productImageId: number
  productId: number
  productCode: string
  productDescription: string
  isDefaultForProduct: boolean
  cloudUrl: string
}

export const BrandImageList = z.array(
  z.preprocess(camelFirst, z.object({ productImageId: number0, productId: number0, productCode: text, productDescription: text, isDefaultForProduct: listFlag, cloudUrl: text })),
)

// What a wizard submission answers.
export const VariantsCreated = z.preprocess(
  camelFirst,
  z.looseObject({ brandId: number0, productIds: z.array(z.unknown()).catch([]) }).transform((row) => ({ brandId: row.brandId, productIds: row.productIds.map(Number).filter(Number.isFinite) })),
)

// The brand's default image: a product-image id, bare or as a member; null
// when the brand has none.
export const BrandDefaultImage = z.unknown().transform((value): number | null => {
  const found = typeof value === 'object' && value !== null ? ((value as Record<string, unknown>).productImageId ?? (value as Record<string, unknown>).ProductImageId) : value
  const id = typeof found === 'number' || typeof found === 'string' ? Number(found) : NaN
  return Number.isInteger(id) && id > 0 ? id : null
})

// Brand id to image address; entries without an address are left out.
export const BrandDefaultImageMap = z.unknown().transform((value): ReadonlyMap<number, string> => {
  const entries = typeof value === 'object' && value !== null && !Array.isArray(value) ? Object.entries(value) : []
  return new Map(entries.filter((entry): entry is [string, string] => typeof entry[1] === 'string' && entry[1] !== '' && Number(entry[0]) > 0).map(([id, address]) => [Number(id), address]))
})

export interface RenamePreviewRow {
  productId: number
  code: string
  currentDescription: string
  proposedDescription: string
}

export const RenamePreviewList = z.array(z.preprocess(camelFirst, z.object({ productId: number0, code: text, currentDescription: text, proposedDescription: text })))
