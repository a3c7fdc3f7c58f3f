import type { z } from 'zod'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { idempotencyAttemptPlanKey } from '../../platform/storage/storageKeys.ts'
import { UnresolvedTenant } from './attemptKeys.ts'

// What a page means to do once a locked body is confirmed (payments to link,
// terms to remember), kept beside the body so a reload still does it. It
// outlives the key: the work follows the confirmation, so the page forgets it
// when that work is done or the attempt is given up. Mirrored in memory so a
// refused sessionStorage still keeps it for the page.

const held = new Map<string, string>()

const keyOf = (kind: string, scope: string): string => idempotencyAttemptPlanKey(BusinessContext.getCurrentTenant() ?? UnresolvedTenant, kind, scope)

function session(): Storage | null {
  try {
    return typeof sessionStorage === 'undefined' ? null : sessionStorage
  } catch {
    return null
  }
}

export function keepAttemptPlan(kind: string, scope: string, plan: unknown): void {
  const key = keyOf(kind, scope)
  const text = JSON.stringify(plan)
  held.set(key, text)
  try {
    session()?.setItem(key, text)
  } catch {
    // A full or refused storage keeps the plan in the page only.
  }
}

// The plan an earlier page left, read as its shape; anything else is none.
export function readAttemptPlan<T>(kind: string, scope: string, shape: z.ZodType<T>): T | null {
  const key = keyOf(kind, scope)
  let text = held.get(key) ?? null
  try {
    text ??= session()?.getItem(key) ?? null
    if (text === null) return null
    const read = shape.safeParse(JSON.parse(text))
    return read.success ? read.data : null
  } catch {
    return null
  }
}

export function forgetAttemptPlan(kind: string, scope: string): void {
  const key = keyOf(kind, scope)
  held.delete(key)
  try {
    session()?.removeItem(key)
  } catch {
    // Nothing was kept where storage refuses.
  }
}
