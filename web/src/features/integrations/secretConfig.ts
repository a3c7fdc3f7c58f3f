import { isSensitiveKey } from '../../platform/telemetry/sanitize.ts'
import type { CatalogueEntry } from './catalogue.ts'

export type ConfigValues = Record<string, string>

const isSecret = (entry: CatalogueEntry | undefined, key: string): boolean =>
  entry?.fields.some((field) => field.key === key && field.type === 'password') === true || isSensitiveKey(key)

// A saved configuration as the page may keep it: every secret value is left out,
// so none reaches the query cache, a form or a log line.
export function withoutSecrets(entry: CatalogueEntry | undefined, config: Record<string, unknown>): ConfigValues {
  const kept: ConfigValues = {}
  for (const [key, value] of Object.entries(config)) {
    if (isSecret(entry, key)) continue
    if (typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean') kept[key] = String(value)
  }
  return kept
}

// The form's first values: the saved plain values, every secret blank.
export function formValues(entry: CatalogueEntry, saved: ConfigValues = {}): ConfigValues {
  return Object.fromEntries(entry.fields.map((field) => [field.key, field.type === 'password' ? '' : (saved[field.key] ?? '')]))
}

// What a save sends: plain fields as they stand, a secret only when typed —
// an empty text would wipe the one the service holds.
export function configToSend(entry: CatalogueEntry, values: ConfigValues): ConfigValues {
  const sent: ConfigValues = {}
  for (const field of entry.fields) {
    const value = (values[field.key] ?? '').trim()
    if (field.type === 'password' && value === '') continue
    sent[field.key] = value
  }
  return sent
}

// The first problem of a connection form, or null. A saved secret left blank is kept.
export function connectProblem(entry: CatalogueEntry | undefined, values: ConfigValues, scopes: readonly string[], editing: boolean): string | null {
  if (!entry) return 'Please select a platform.'
  for (const field of entry.fields) {
    if (field.optional || (editing && field.type === 'password')) continue
    if ((values[field.key] ?? '').trim() === '') return `${field.label} is required.`
  }
  if (entry.permissions && scopes.length === 0) return 'Select at least one API permission.'
  return null
}

// A saved key as cards show it: its prefix and a run of bullets, never the key.
export const maskedKey = (prefix: string): string => `${prefix}${'•'.repeat(18)}`
