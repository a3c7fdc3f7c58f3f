import { DEFAULT_PROFILE } from '../salesModel.ts'
import type { CartPricing } from './cartStorage.ts'

// The pro-forma screen's pricing, kept with its cart draft per user.

export interface PricingChoice {
  selection: { id: number; description: string }
  wholesaleMode: boolean
}

// The user part of the scope: the staff id, else the id, else the user name.
export function pricingUser(user: { staffId?: unknown; id?: unknown; username?: unknown } | null): string {
  for (const value of [user?.staffId, user?.id, user?.username]) {
    if (typeof value === 'number') return String(value)
    if (typeof value === 'string' && value !== '') return value
  }
  return ''
}

const MemoryPrefix = 'proforma-pricing:'

// The last pricing chosen on the pro-forma screen under a user scope, kept in
// localStorage beside the cart's draft; one whose selection id is not an
// integer of at least -2 (Wholesale) is no memory.
export function rememberedPricing(scope: string): CartPricing | null {
  try {
    const parsed = JSON.parse(localStorage.getItem(MemoryPrefix + scope) ?? 'null') as { selection?: { id?: unknown; description?: unknown }; wholesaleMode?: unknown } | null
    const id = parsed?.selection?.id
    if (typeof id !== 'number' || !Number.isInteger(id) || id < -2) return null
    const description = typeof parsed?.selection?.description === 'string' ? parsed.selection.description : ''
    return { scope, selection: { id, description }, wholesaleMode: parsed?.wholesaleMode === true }
  } catch {
    return null
  }
}

export function rememberPricing(pricing: CartPricing): void {
  try {
    localStorage.setItem(MemoryPrefix + pricing.scope, JSON.stringify({ selection: pricing.selection, wholesaleMode: pricing.wholesaleMode }))
  } catch {
    // A browser that keeps nothing still prices; it only forgets the choice.
  }
}

// The draft's pricing to restore when the outlet lets it persist (default on).
// A profile the service no longer lists falls back to the default; with the
// list unknown (`null`, e.g. offline) the remembered profile is kept.
export function restoredPricing(stored: CartPricing | null, persist: boolean, listedProfileIds: readonly number[] | null): PricingChoice | null {
  if (!persist || stored === null) return null
  const { selection } = stored
  if (selection.id > 0 && listedProfileIds !== null && !listedProfileIds.includes(selection.id)) return { selection: DEFAULT_PROFILE, wholesaleMode: false }
  return { selection: { id: selection.id, description: typeof selection.description === 'string' ? selection.description : '' }, wholesaleMode: stored.wholesaleMode }
}
