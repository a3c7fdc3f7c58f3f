import { scopeCompanionKey, LocalStorageKey } from '../storage/storageKeys.ts'
import { normalizeSettingsCatalog, type SettingsDocument } from './settingsCatalog.ts'

export const CacheSchemaVersion = '3'
export const CacheFreshMs = 300_000

interface CacheKeys {
  data: string
  timestamp: string
  schema: string
  scope: string
}

const keysOf = (signedIn: boolean): CacheKeys => {
  const data = signedIn ? LocalStorageKey.settings : LocalStorageKey.settingsBootstrap
  return {
    data,
    timestamp: signedIn ? LocalStorageKey.settingsTimestamp : LocalStorageKey.settingsBootstrapTimestamp,
    schema: signedIn ? LocalStorageKey.settingsSchemaVersion : LocalStorageKey.settingsBootstrapSchemaVersion,
    scope: scopeCompanionKey(data),
  }
}

const prepared = (document: SettingsDocument, signedIn: boolean): SettingsDocument =>
  signedIn ? normalizeSettingsCatalog(document) : document

export function cacheSettings(document: SettingsDocument, scope: string, signedIn = true): void {
  try {
    const keys = keysOf(signedIn)
    localStorage.setItem(keys.data, JSON.stringify(prepared(document, signedIn)))
    localStorage.setItem(keys.timestamp, String(Date.now()))
    localStorage.setItem(keys.schema, CacheSchemaVersion)
    localStorage.setItem(keys.scope, scope)
  } catch (error) {
    console.error('SettingsService: Failed to cache settings:', error)
  }
}

// The last document read, by its stored text: the till reads the settings
// while it draws, and parsing them each time cost every added line a share.
let lastRead: { text: string; signedIn: boolean; document: SettingsDocument } | null = null

// Any cached document of the scope, fresh or stale.
export function getCachedSettings(scope: string, signedIn = true): SettingsDocument | null {
  try {
    const keys = keysOf(signedIn)
    const text = localStorage.getItem(keys.data)
    if (localStorage.getItem(keys.scope) !== scope || !text) return null
    if (lastRead?.text === text && lastRead.signedIn === signedIn) return lastRead.document
    const document = prepared(JSON.parse(text) as SettingsDocument, signedIn)
    lastRead = { text, signedIn, document }
    if (localStorage.getItem(keys.schema) !== CacheSchemaVersion) cacheSettings(document, scope, signedIn)
    return document
  } catch (error) {
    console.error('SettingsService: Failed to read cache:', error)
    return null
  }
}

export function isCacheStale(signedIn = true, now = Date.now()): boolean {
  const text = localStorage.getItem(keysOf(signedIn).timestamp)
  const stamp = text === null ? Number.NaN : Number(text)
  return !Number.isFinite(stamp) || now - stamp > CacheFreshMs
}

export function clearCache(signedIn: boolean): void {
  const keys = keysOf(signedIn)
  for (const key of [keys.data, keys.timestamp, keys.schema, keys.scope]) localStorage.removeItem(key)
}
