import { identityHeaders } from '../../../platform/api/requestIdentity.ts'
import { TrustedServerClock } from '../../../platform/clock/trustedServerClock.ts'
import { LocalDatabase } from '../../../platform/storage/localDatabase.ts'
import { DeviceDataKey } from '../../../platform/storage/storageKeys.ts'
import type { AutomaticDiscountRule } from './automaticDiscount.ts'

// Whose rule a cached rule is: the business and the outlet it was fetched for.
export interface RuleScope {
  businessId: string
  outletId: string
}

interface CachedRule extends RuleScope {
  rule: AutomaticDiscountRule
  cachedAt: string
}

export interface RuleCachePorts {
  read: () => Promise<unknown>
  write: (value: CachedRule) => Promise<void>
  remove: () => Promise<void>
  scope: () => RuleScope
  // The trusted clock's current time as ISO text, else null.
  trustedNow: () => string | null
  localNow: () => number
}

const DefaultPorts: RuleCachePorts = {
  read: () => LocalDatabase.getItem(DeviceDataKey.salesAutomaticDiscountRule),
  write: (value) => LocalDatabase.setItem(DeviceDataKey.salesAutomaticDiscountRule, value),
  remove: () => LocalDatabase.removeItem(DeviceDataKey.salesAutomaticDiscountRule),
  scope: () => {
    const headers = identityHeaders(true)
    return { businessId: headers.BusinessId.trim(), outletId: 'OutletId' in headers ? headers.OutletId : '' }
  },
  trustedNow: () => TrustedServerClock.getTrustedCurrentTime()?.iso ?? null,
  localNow: () => Date.now(),
}

export const isValidScope = (scope: RuleScope): boolean => scope.businessId !== '' && /^[1-9]\d*$/.test(scope.outletId)
const sameScope = (a: RuleScope, b: RuleScope): boolean => a.businessId === b.businessId && a.outletId === b.outletId
const scopeKey = (scope: RuleScope): string => JSON.stringify([scope.businessId, scope.outletId])

// Date and time to the second, read as UTC; NaN when unreadable.
export function secondsTime(text: unknown): number {
  if (typeof text !== 'string' || !/^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}/.test(text)) return Number.NaN
  return Date.parse(`${text.slice(0, 19)}Z`)
}

function cachedOf(value: unknown): CachedRule | null {
  if (typeof value !== 'object' || value === null) return null
  const entry = value as Partial<Record<keyof CachedRule, unknown>>
  if (typeof entry.rule !== 'object' || entry.rule === null) return null
  return {
    rule: entry.rule as AutomaticDiscountRule,
    businessId: typeof entry.businessId === 'string' ? entry.businessId : '',
    outletId: typeof entry.outletId === 'string' || typeof entry.outletId === 'number' ? String(entry.outletId) : '',
    cachedAt: typeof entry.cachedAt === 'string' ? entry.cachedAt : '',
  }
}

// The device's copy of the last automatic-discount rule, per business and
// outlet. A scope marked invalid (a preset was just changed) has no usable
// rule until the next successful refresh.
export function createRuleCache(ports: RuleCachePorts = DefaultPorts) {
  const invalid = new Set<string>()

  return {
    currentScope: (): RuleScope => ports.scope(),

    markInvalid(scope: RuleScope = ports.scope()): void {
      invalid.add(scopeKey(scope))
    },

    // Stores the rule (null removes it) when the request's scope is still the current one.
    async store(rule: AutomaticDiscountRule | null, requestScope: RuleScope): Promise<void> {
      const current = ports.scope()
      if (!isValidScope(requestScope) || !isValidScope(current) || !sameScope(requestScope, current)) return
      if (rule === null) await ports.remove()
      else await ports.write({ rule, ...current, cachedAt: ports.trustedNow() ?? new Date(ports.localNow()).toISOString() })
      invalid.delete(scopeKey(current))
    },

    async removeIfCurrent(requestScope: RuleScope): Promise<void> {
      if (sameScope(requestScope, ports.scope())) await ports.remove()
    },

    // The cached rule when it belongs to the current scope, has not expired at
    // `atTime` and, with a maximum age, is young enough.
    async get(maxAgeMinutes?: number, atTime?: string | null): Promise<AutomaticDiscountRule | null> {
      const scope = ports.scope()
      if (!isValidScope(scope) || invalid.has(scopeKey(scope))) return null
      const cached = cachedOf(await ports.read())
      if (!cached || !sameScope(cached, scope)) return null
      const at = secondsTime(atTime)
      if (Number.isFinite(at)) {
        const expires = secondsTime(cached.rule.expiresAt)
        if (!Number.isFinite(expires) || expires < at) return null
      }
      if (maxAgeMinutes !== undefined && maxAgeMinutes > 0) {
        const cachedAt = secondsTime(cached.cachedAt)
        const reference = Number.isFinite(at) ? at : ports.localNow()
        if (!Number.isFinite(cachedAt) || cachedAt < reference - maxAgeMinutes * 60_000) return null
      }
      return cached.rule
    },
  }
}

export type RuleCache = ReturnType<typeof createRuleCache>

export const AutomaticDiscountRuleCache = createRuleCache()
