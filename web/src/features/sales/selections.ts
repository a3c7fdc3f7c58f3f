import { AuthService } from '../../platform/auth/authService.ts'
import { LocalDatabase } from '../../platform/storage/localDatabase.ts'
import { DeviceDataKey, LocalStorageKey, scopeCompanionKey } from '../../platform/storage/storageKeys.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { outletConfig } from './outletSettings.ts'
import { DEFAULT_PROFILE, RETAIL_PROFILE, type PriceProfile, type SalesStore } from './salesModel.ts'

// Which store the terminal sells from and with which price profile.

const Log = 'SalesService:'
const ProfileScopeKey = scopeCompanionKey(LocalStorageKey.priceProfile)
let currentStore: SalesStore | null = null

function parsed(text: string | null): unknown {
  return text === null || text === '' ? null : (JSON.parse(text) as unknown)
}

function isStore(value: unknown): value is SalesStore {
  return typeof value === 'object' && value !== null && 'id' in value
}

const storeListeners = new Set<() => void>()

// The selling screen's header and panels follow a store chosen in either.
export function subscribeCurrentStore(listener: () => void): () => void {
  storeListeners.add(listener)
  return () => {
    storeListeners.delete(listener)
  }
}

const storeChanged = (): void => {
  for (const listener of storeListeners) listener()
}

export function getCurrentStore(): SalesStore | null {
  if (currentStore) return currentStore
  try {
    const stored = parsed(localStorage.getItem(LocalStorageKey.currentStore))
    currentStore = isStore(stored) ? stored : null
  } catch (error) {
    console.error(`${Log} Error reading the current store:`, error)
    return null
  }
  return currentStore
}

// Restores a selection that localStorage lost from the local database.
export async function hydrateCurrentStore(): Promise<SalesStore | null> {
  const present = getCurrentStore()
  if (present) return present
  try {
    const saved = await LocalDatabase.getItem(DeviceDataKey.salesCurrentStore)
    if (!isStore(saved)) return null
    currentStore = saved
    localStorage.setItem(LocalStorageKey.currentStore, JSON.stringify(saved))
    return saved
  } catch (error) {
    console.error(`${Log} Error restoring the current store:`, error)
    return null
  }
}

export function setCurrentStore(store: SalesStore | null): void {
  currentStore = store
  if (store) localStorage.setItem(LocalStorageKey.currentStore, JSON.stringify(store))
  else localStorage.removeItem(LocalStorageKey.currentStore)
  const saving = store ? LocalDatabase.setItem(DeviceDataKey.salesCurrentStore, store) : LocalDatabase.removeItem(DeviceDataKey.salesCurrentStore)
  saving.catch((error: unknown) => {
    console.error(`${Log} Error saving the current store:`, error)
  })
  storeChanged()
}

// For tests and sign-out: forget the store held in memory.
export function forgetCurrentStore(): void {
  currentStore = null
  storeChanged()
}

function asProfile(value: unknown): PriceProfile | null {
  if (typeof value !== 'object' || value === null) return null
  const { id, description } = value as { id?: unknown; description?: unknown }
  const number = Number(id)
  if (id === null || id === '' || !Number.isInteger(number)) return null
  return { id: number, description: typeof description === 'string' ? description : '' }
}

// The stored profile when it was chosen under the current business and outlet,
// else the outlet default.
export function getPriceProfileSelection(): PriceProfile {
  try {
    if (localStorage.getItem(ProfileScopeKey) !== SettingsService.getScope()) return DEFAULT_PROFILE
    return asProfile(parsed(localStorage.getItem(LocalStorageKey.priceProfile))) ?? DEFAULT_PROFILE
  } catch {
    return DEFAULT_PROFILE
  }
}

export function getPriceProfile(selection: PriceProfile = getPriceProfileSelection()): PriceProfile {
  if (selection.id === 0) return RETAIL_PROFILE
  if (selection.id > 0) return selection
  const outletDefault = Number(outletConfig().defaultProfile)
  return Number.isInteger(outletDefault) && outletDefault > 0 ? { id: outletDefault, description: 'Outlet default' } : RETAIL_PROFILE
}

export function setPriceProfile(profile: PriceProfile): void {
  localStorage.setItem(LocalStorageKey.priceProfile, JSON.stringify({ id: profile.id, description: profile.description }))
  localStorage.setItem(ProfileScopeKey, SettingsService.getScope())
}

export function resetPriceProfile(): void {
  localStorage.removeItem(LocalStorageKey.priceProfile)
  localStorage.removeItem(ProfileScopeKey)
}

export function getDepartmentIds(): number[] {
  try {
    const text = outletConfig().defaultDepartments
    if (typeof text !== 'string' && typeof text !== 'number') return []
    return String(text)
      .split(',')
      .map((part) => Number(part.trim()))
      .filter((id) => Number.isInteger(id) && id > 0)
  } catch {
    return []
  }
}

export function departmentIdsToCSV(ids: readonly (number | string)[]): string {
  return ids.join(',')
}

// The catalogue belongs to the business, outlet, user and roles it was loaded for.
export function getCatalogueScope(): string {
  const user = AuthService.getStoredUser() as (Record<string, unknown> & { roleString?: unknown }) | null
  const who = user?.staffId ?? user?.id ?? user?.username ?? ''
  const roles = user?.roleString ?? user?.roles ?? null
  return JSON.stringify([SettingsService.getScope(), who, roles])
}

export interface CatalogueContext {
  storeId: number | string
  profileId: number
  departmentIds: readonly (number | string)[]
  labMode: boolean
  wholesaleMode: boolean
}

export function getCatalogueContextKey(context: CatalogueContext, scope: string = getCatalogueScope()): string {
  return JSON.stringify([scope, context.storeId, context.profileId, departmentIdsToCSV(context.departmentIds), context.labMode, context.wholesaleMode])
}
