import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { idempotencyAttemptBodyKey, idempotencyAttemptKey } from '../../platform/storage/storageKeys.ts'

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

const heldBodies = new Map<string, string>()

const tenant = (): string => BusinessContext.getCurrentTenant() ?? UnresolvedTenant

function storageKeyOf(kind: string, key: string): string {
  return idempotencyAttemptKey(tenant(), kind, key)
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

// Forgets whatever key the attempt holds, and the body it was drawn for.
export function clearAttemptKey(kind: string, key: string): void {
  const storageKey = storageKeyOf(kind, key)
  const bodyKey = idempotencyAttemptBodyKey(tenant(), kind, key)
  held.delete(storageKey)
  heldBodies.delete(bodyKey)
  quietly(() => {
    session()?.removeItem(storageKey)
    session()?.removeItem(bodyKey)
  }, undefined)
}

// A key that belongs to one body: drawn when the body is first sent and kept
// with it, so a retry sends exactly that body and a changed one never goes out
// under it.
export interface BodyAttempt<Body> {
  key: AttemptKey
  body: Body
  // Ends the key and forgets the body, where they are still this attempt's.
  end: () => void
}

function bodyAttemptOf<Body>(kind: string, scope: string, key: AttemptKey, body: Body): BodyAttempt<Body> {
  const bodyKey = idempotencyAttemptBodyKey(tenant(), kind, scope)
  return {
    key,
    body,
    end: () => {
      if (held.get(storageKeyOf(kind, scope)) === key.uniqueReference) {
        heldBodies.delete(bodyKey)
        quietly(() => {
          session()?.removeItem(bodyKey)
        }, undefined)
      }
      key.complete()
    },
  }
}

// A new key for a body sent for the first time; whatever the scope held before ends.
export function drawAttempt<Body>(kind: string, scope: string, body: Body): BodyAttempt<Body> {
  clearAttemptKey(kind, scope)
  const key = takeAttemptKey(kind, scope)
  const bodyKey = idempotencyAttemptBodyKey(tenant(), kind, scope)
  const text = JSON.stringify(body)
  heldBodies.set(bodyKey, text)
  quietly(() => {
    session()?.setItem(bodyKey, text)
  }, undefined)
  return bodyAttemptOf(kind, scope, key, body)
}

// The attempt a scope still holds (an earlier page's unconfirmed write), if any.
export function heldAttempt<Body>(kind: string, scope: string): BodyAttempt<Body> | null {
  const storageKey = storageKeyOf(kind, scope)
  const bodyKey = idempotencyAttemptBodyKey(tenant(), kind, scope)
  const storage = session()
  const value = held.get(storageKey) ?? quietly(() => storage?.getItem(storageKey) ?? null, null)
  const text = heldBodies.get(bodyKey) ?? quietly(() => storage?.getItem(bodyKey) ?? null, null)
  if (value === null || value === '' || text === null) return null
  const body = quietly(() => JSON.parse(text) as Body, undefined)
  if (body === undefined) return null
  heldBodies.set(bodyKey, text)
  return bodyAttemptOf(kind, scope, takeAttemptKey(kind, scope), body)
}

// The same body: what JSON would send is the same text.
export const sameBody = (first: unknown, second: unknown): boolean => JSON.stringify(first) === JSON.stringify(second)
