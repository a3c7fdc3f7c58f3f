import { LocalDatabase } from '../../../platform/storage/localDatabase.ts'
import { cartPricingKey, cartRecalledKey } from '../../../platform/storage/storageKeys.ts'
import type { CartLine, RecalledDocument } from './cartLine.ts'

// The cart kept in the device data area, so a reload or a restart keeps it.

export interface StoredCart {
  lines: CartLine[]
  recalled: RecalledDocument | null
}

export interface CartPricing {
  scope: string
  selection: { id: number; description: string }
  wholesaleMode: boolean
}

const isLine = (value: unknown): value is CartLine =>
  typeof value === 'object' && value !== null && typeof (value as CartLine).id === 'string' && typeof (value as CartLine).quantity === 'number'

const isRecalled = (value: unknown): value is RecalledDocument =>
  typeof value === 'object' && value !== null && typeof (value as RecalledDocument).invoiceNo === 'string'

export async function loadCart(cartKey: string): Promise<StoredCart> {
  try {
    const [lines, recalled] = await Promise.all([LocalDatabase.getItem(cartKey), LocalDatabase.getItem(cartRecalledKey(cartKey))])
    return { lines: Array.isArray(lines) ? lines.filter(isLine) : [], recalled: isRecalled(recalled) ? recalled : null }
  } catch (error) {
    console.error('[CART] Failed to load from storage:', error)
    return { lines: [], recalled: null }
  }
}

export async function saveLines(cartKey: string, lines: readonly CartLine[]): Promise<void> {
  try {
    await LocalDatabase.setItem(cartKey, lines)
  } catch (error) {
    console.error('[CART] Failed to save to storage:', error)
  }
}

export async function saveRecalled(cartKey: string, recalled: RecalledDocument | null): Promise<void> {
  try {
    if (recalled) await LocalDatabase.setItem(cartRecalledKey(cartKey), recalled)
    else await LocalDatabase.removeItem(cartRecalledKey(cartKey))
  } catch (error) {
    console.error('[CART] Failed to save recalled invoice to storage:', error)
  }
}

// The pro-forma screen keeps its lines, pricing and recalled document as one draft.
export async function saveDraft(cartKey: string, lines: readonly CartLine[], pricing: CartPricing, recalled: RecalledDocument | null): Promise<void> {
  try {
    await LocalDatabase.saveCartDraft(cartKey, lines, pricing, recalled ?? undefined)
  } catch (error) {
    console.error('[CART] Failed to save to storage:', error)
  }
}

const isPricing = (value: unknown): value is CartPricing =>
  typeof value === 'object' &&
  value !== null &&
  typeof (value as CartPricing).scope === 'string' &&
  typeof (value as CartPricing).wholesaleMode === 'boolean' &&
  typeof (value as CartPricing).selection === 'object' &&
  isValidSelectionId((value as CartPricing).selection.id)

// A pricing choice is valid when its id is an integer of −2 ("Wholesale") or more.
export const isValidSelectionId = (id: unknown): id is number => typeof id === 'number' && Number.isInteger(id) && id >= -2

export async function loadPricing(cartKey: string): Promise<CartPricing | null> {
  try {
    const value = await LocalDatabase.getItem(cartPricingKey(cartKey))
    return isPricing(value) ? value : null
  } catch (error) {
    console.error('[CART] Failed to load from storage:', error)
    return null
  }
}
