import type { SalesProduct } from '../salesProduct.ts'

// The combo builder's arithmetic.

export interface ComboPart {
  product: SalesProduct
  quantity: number
  // How many more of the product the cart may still take.
  remaining: number
}

// A product's quantity or the combo units may rise only while every product's
// quantity × units stays within what it may still add to the cart.
export const fits = (parts: readonly ComboPart[], units: number): boolean => parts.every((part) => part.quantity * units <= part.remaining)

export const minimumSellingPrice = (parts: readonly ComboPart[]): number =>
  parts.reduce((sum, part) => sum + (part.product.sellingPrice || part.product.price) * part.quantity, 0)

export const totalCost = (parts: readonly ComboPart[]): number => parts.reduce((sum, part) => sum + part.product.costPrice * part.quantity, 0)

// Digits and one point.
export const acceptsPriceText = (text: string): boolean => /^\d*\.?\d*$/.test(text)

export const DescriptionNeededText = 'Please enter a combo description'
export const belowCostWarning = (price: number, cost: number): string =>
  `Warning: Combo price (₦${price.toFixed(2)}) is below total cost (₦${cost.toFixed(2)}). Continue?`
