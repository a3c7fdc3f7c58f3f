import { z } from 'zod'

// A record whose members may come camelCase or PascalCase: the camelCase
// member wins when both are present.
export function camelFirst(value: unknown): unknown {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return value
  const record: Record<string, unknown> = {}
  const entries = Object.entries(value)
  for (const [name, member] of entries) if (/^[A-Z]/.test(name)) record[name.charAt(0).toLowerCase() + name.slice(1)] = member
  for (const [name, member] of entries) if (!/^[A-Z]/.test(name)) record[name] = member
  return record
}

// A flag of a list row: the text "1", the text "True" or true.
export const listFlag = z.unknown().optional().transform((value) => value === true || value === '1' || value === 'True')

const numeric = (value: unknown): number | null => {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  return Number.isFinite(number) ? number : null
}

export const number0 = z.unknown().optional().transform((value) => numeric(value) ?? 0)
export const numberOrNull = z.unknown().optional().transform((value) => numeric(value))
export const text = z.unknown().optional().transform((value) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : ''))
export const textOrNull = z.unknown().optional().transform((value) => (typeof value === 'string' && value !== '' ? value : null))
