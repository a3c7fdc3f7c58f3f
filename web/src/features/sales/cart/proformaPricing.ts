import { proformaPricingKey } from '../../../platform/storage/storageKeys.ts'
import { isValidSelectionId } from './cartStorage.ts'

// The pro-forma screen's last pricing choice, remembered per user.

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

export function rememberPricing(settingsScope: string, user: string, choice: PricingChoice): void {
  try {
    localStorage.setItem(proformaPricingKey(settingsScope, user), JSON.stringify(choice))
  } catch (error) {
    console.error('[CART] Failed to save to storage:', error)
  }
}

// The remembered choice when the outlet lets it persist (default on) and it is
// still valid: a profile the service no longer lists falls back to the default.
export function rememberedPricing(settingsScope: string, user: string, persist: boolean, listedProfileIds: readonly number[]): PricingChoice | null {
  if (!persist) return null
  try {
    const value = JSON.parse(localStorage.getItem(proformaPricingKey(settingsScope, user)) ?? 'null') as unknown
    if (typeof value !== 'object' || value === null) return null
    const { selection, wholesaleMode } = value as Partial<PricingChoice>
    if (!selection || !isValidSelectionId(selection.id)) return null
    if (selection.id > 0 && !listedProfileIds.includes(selection.id)) return null
    return { selection: { id: selection.id, description: typeof selection.description === 'string' ? selection.description : '' }, wholesaleMode: wholesaleMode === true }
  } catch {
    return null
  }
}
