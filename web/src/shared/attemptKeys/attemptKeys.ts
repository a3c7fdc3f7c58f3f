import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { idempotencyAttemptKey } from '../../platform/storage/storageKeys.ts'

// One idempotency key per attempt at a posting, drawn before its first send and
// reused on every retry, kept in sessionStorage so a reload of the page keeps it
// and mirrored in memory so a broken sessionStorage still keeps it for the page.

export const UnresolvedTenant = 'unresolved-tenant'

export interface AttemptKey {
  uniqueReference: string
  // True only when the key is held and sessionStorage reads it back.
  ensurePersisted: () => boolean
  // The attempt has ended: forget the key where it is still this attempt's.
  complete: () => void
}

const held = new Map<string, string>()

function storageKeyOf(kind: string, key: string): string {
  return idempotencyAttemptKey(BusinessContext.getCurrentTenant() ?? UnresolvedTenant, kind, key)
}

function session(): Storage | null {
  try {
    return typeof sessionStorage === 'undefined' ? null : sessionStorage
  } catch {
    return null
  }
}

function quietly<T>(work: () => T, fallback: T): T {
  try {
    return work()
  } catch {
    return fallback
  }
}

export function takeAttemptKey(kind: string, key: string): AttemptKey {
  const storageKey = storageKeyOf(kind, key)
  const storage = session()
  let value = held.get(storageKey) ?? quietly(() => storage?.getItem(storageKey) ?? null, null)
  if (value === null || value === '') {
    value = crypto.randomUUID()
    const drawn = value
    quietly(() => {
      storage?.setItem(storageKey, drawn)
    }, undefined)
  }
  held.set(storageKey, value)
  const uniqueReference = value

  return {
    uniqueReference,
    ensurePersisted: () => {
      if (held.get(storageKey) !== uniqueReference) return false
      const store = session()
      if (store === null) return false
      return quietly(() => {
        const stored = store.getItem(storageKey)
        if (stored !== null && stored !== uniqueReference) return false
        store.setItem(storageKey, uniqueReference)
        return store.getItem(storageKey) === uniqueReference
      }, false)
    },
    complete: () => {
      if (held.get(storageKey) === uniqueReference) held.delete(storageKey)
      const store = session()
      quietly(() => {
        if (store?.getItem(storageKey) === uniqueReference) store.removeItem(storageKey)
      }, undefined)
    },
  }
}

// Forgets whatever key the attempt holds.
export function clearAttemptKey(kind: string, key: string): void {
  const storageKey = storageKeyOf(kind, key)
  held.delete(storageKey)
  quietly(() => {
    session()?.removeItem(storageKey)
  }, undefined)
}
