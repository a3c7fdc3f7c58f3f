import { keyFamily } from '../../platform/query/keyFamily.ts'

// Products, their stock and movements are keyed in shared/products and
// shared/stock, where every area that caches them finds them.

// The lists products are classified by.
export const classificationKeys = {
  of: (kind: 'categories' | 'departments' | 'manufacturers') => ['productClassifications', kind] as const,
}

export const serviceKeys = keyFamily('serviceCatalogue')

export const adjustmentTypeKeys = keyFamily('stockAdjustmentTypes')

export { tagKeys } from '../../shared/customTags/keys.ts'

export const brandKeys = {
  ...keyFamily('brands'),
  images: (id: number) => ['brands', 'images', id] as const,
  // Under the brand's images, so whatever refetches them refetches it too.
  defaultImage: (id: number) => ['brands', 'images', id, 'default'] as const,
  defaultImageMap: () => ['brands', 'default-images'] as const,
  nextCode: () => ['brands', 'next-code'] as const,
}

export { expenseCategoryKeys } from '../../shared/expenses/keys.ts'
