import type { z } from 'zod'

// A draft kept in this browser under its stored name, so a reload keeps the
// work. A draft that cannot be read back as its shape is taken as none.

function local(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage
  } catch {
    return null
  }
}

export function readLocalDraft<T>(key: string, shape: z.ZodType<T>): T | null {
  try {
    const text = local()?.getItem(key) ?? null
    if (text === null) return null
    const read = shape.safeParse(JSON.parse(text))
    return read.success ? read.data : null
  } catch {
    return null
  }
}

export function clearLocalDraft(key: string): void {
  try {
    local()?.removeItem(key)
  } catch {
    // Nothing is kept when storage refuses; there is nothing to remove either.
  }
}

// Written while the draft holds something worth keeping, removed otherwise.
export function keepLocalDraft(key: string, draft: unknown, worthKeeping: boolean): void {
  if (!worthKeeping) {
    clearLocalDraft(key)
    return
  }
  try {
    local()?.setItem(key, JSON.stringify(draft))
  } catch {
    // A full or refused storage keeps the draft in the page only.
  }
}
