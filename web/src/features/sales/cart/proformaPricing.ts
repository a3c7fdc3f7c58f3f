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

// The draft's pricing to restore when the outlet lets it persist (default on).
// A profile the service no longer lists falls back to the default; with the
// list unknown (`null`, e.g. offline) the remembered profile is kept.
export function restoredPricing(stored: CartPricing | null, persist: boolean, listedProfileIds: readonly number[] | null): PricingChoice | null {
  if (!persist || stored === null) return null
  const { selection } = stored
  if (selection.id > 0 && listedProfileIds !== null && !listedProfileIds.includes(selection.id)) return { selection: DEFAULT_PROFILE, wholesaleMode: false }
  return { selection: { id: selection.id, description: typeof selection.description === 'string' ? selection.description : '' }, wholesaleMode: stored.wholesaleMode }
}
