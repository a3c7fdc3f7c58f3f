import type { StockData } from './stock/stockFakeRoutes.ts'
import type { ImageData } from './images/imageFakeRoutes.ts'
import type { PricingData } from './pricing/pricingFakeRoutes.ts'

// A product as the fake business service keeps it (its list row's members).
export interface FakeProduct {
  id: number
  code: string
  description: string
  price: number
  costPrice: number
  markup: number
  unit: string
  categoryId: number
  manufacturerId: number
  departmentId: number
  brandId: number
  brand: string
  active: boolean
  taxable: boolean
  watched: boolean
  online: boolean
  allowFractions: boolean
  rawMaterial: boolean
  produce: boolean
  roomConsumable: boolean
  genericName: string
  tagItemIds: number[]
  quillmarId: number
  expenseCategoryId: number | null
  profiles: { profileId: number; description: string; price: number }[]
}

export interface CatalogueData {
  products: FakeProduct[]
  categories: { id: number; name: string; departmentId: number }[]
  manufacturers: { id: number; name: string }[]
  departments: { id: number; name: string }[]
  services: { id: number; code: string; description: string; departmentId: number; cost: number; price: number; active: boolean; taxable: boolean; online: boolean; products: { productId: number; quantity: number }[] }[]
  universal: { id: number; code: string; description: string; unit: string; manufacturer: string }[]
  // `defaultImageId`: the product-image record that is the brand's default.
  brands: { id: number; code: string; description: string; manufacturerId: number; categoryId: number; updatedBy: string; updatedOn: string; defaultImageId?: number }[]
  tags: { id: number; description: string; multi: boolean }[]
  tagItems: { id: number; tagId: number; description: string }[]
  expenseCategories: { itemId: number; description: string }[]
  // Every write the fake took, in order, for the journeys to count.
  writes: { path: string; body: unknown }[]
  // Price requests running at once, and the most seen.
  pricesRunning: number
  pricesPeak: number
  stock: StockData
  images: ImageData
  pricing: PricingData
}
