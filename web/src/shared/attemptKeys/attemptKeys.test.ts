import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { clearAttemptKey, takeAttemptKey } from './attemptKeys.ts'

const SaleKey = 'quillmar:idempotency-attempt:acme:sale:sales_cart_items'
const Uuid = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/

beforeEach(() => {
  BusinessContext.setCurrentTenant('acme')
})

afterEach(() => {
  clearAttemptKey('sale', 'sales_cart_items')
  sessionStorage.clear()
  BusinessContext.clearCurrentState()
  vi.restoreAllMocks()
})

describe('attempt keys', () => {
  it('draws one UUID per kind and key, stores it at once and hands the same one to every retry', () => {
    const first = takeAttemptKey('sale', 'sales_cart_items')
    expect(first.uniqueReference).toMatch(Uuid)
    expect(sessionStorage.getItem(SaleKey)).toBe(first.uniqueReference)
    expect(takeAttemptKey('sale', 'sales_cart_items').uniqueReference).toBe(first.uniqueReference)
    expect(takeAttemptKey('sale', 'wholesale_cart_items').uniqueReference).not.toBe(first.uniqueReference)
    expect(takeAttemptKey('hotel-reservation', 'sales_cart_items').uniqueReference).not.toBe(first.uniqueReference)
  })

  it('finds the stored key after the page is loaded again', async () => {
    sessionStorage.setItem(SaleKey, 'kept-from-before')
    vi.resetModules()
    const fresh = await import('./attemptKeys.ts')
    const identity = await import('../../platform/api/requestIdentity.ts')
    identity.BusinessContext.setCurrentTenant('acme')
    expect(fresh.takeAttemptKey('sale', 'sales_cart_items').uniqueReference).toBe('kept-from-before')
  })

  it('names an unknown tenant "unresolved-tenant"', () => {
    BusinessContext.clearCurrentState()
    const key = takeAttemptKey('sale', 'presale_cart_items')
    expect(sessionStorage.getItem('quillmar:idempotency-attempt:unresolved-tenant:sale:presale_cart_items')).toBe(key.uniqueReference)
    key.complete()
  })

  it('is persisted only while it is held and sessionStorage reads it back', () => {
    const key = takeAttemptKey('sale', 'sales_cart_items')
    expect(key.ensurePersisted()).toBe(true)

    sessionStorage.setItem(SaleKey, 'another-tab')
    expect(key.ensurePersisted()).toBe(false)

    sessionStorage.removeItem(SaleKey)
    expect(key.ensurePersisted()).toBe(true)
    expect(sessionStorage.getItem(SaleKey)).toBe(key.uniqueReference)

    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError')
    })
    sessionStorage.removeItem(SaleKey)
    expect(key.ensurePersisted()).toBe(false)
  })

  it('still gives a key when sessionStorage refuses it, but does not call it persisted', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError')
    })
    const key = takeAttemptKey('sale', 'sales_cart_items')
    expect(key.uniqueReference).toMatch(Uuid)
    expect(takeAttemptKey('sale', 'sales_cart_items').uniqueReference).toBe(key.uniqueReference)
    expect(key.ensurePersisted()).toBe(false)
  })

  it('completing ends the attempt; a later attempt draws a new key that an old completion leaves alone', () => {
    const old = takeAttemptKey('sale', 'sales_cart_items')
    old.complete()
    expect(sessionStorage.getItem(SaleKey)).toBeNull()
    expect(old.ensurePersisted()).toBe(false)

    const next = takeAttemptKey('sale', 'sales_cart_items')
    expect(next.uniqueReference).not.toBe(old.uniqueReference)
    old.complete()
    expect(sessionStorage.getItem(SaleKey)).toBe(next.uniqueReference)
    expect(takeAttemptKey('sale', 'sales_cart_items').uniqueReference).toBe(next.uniqueReference)
  })

  it('clearing forgets whatever the attempt held', () => {
    const key = takeAttemptKey('sale', 'sales_cart_items')
    clearAttemptKey('sale', 'sales_cart_items')
    expect(sessionStorage.getItem(SaleKey)).toBeNull()
    expect(key.ensurePersisted()).toBe(false)
    expect(takeAttemptKey('sale', 'sales_cart_items').uniqueReference).not.toBe(key.uniqueReference)
  })
})
