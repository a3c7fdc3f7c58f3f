import { z } from 'zod'

// How the expense replies read their members: missing or mistyped values
// become the empty value of their kind, never a failed reply.

export const Num = z.coerce.number().catch(0)
export const Text = z
  .union([z.string(), z.number()])
  .nullish()
  .catch(null)
  .transform((value) => (value === null || value === undefined ? '' : String(value)))
export const Flag = z.boolean().nullish().catch(false).transform(Boolean)
export const OptionalNum = z.coerce.number().nullish().catch(null).transform((value) => value ?? null)
export const listOf = <T extends z.ZodType>(entry: T) =>
  z
    .array(z.unknown())
    .nullish()
    .transform((entries) => entries ?? [])
    .pipe(z.array(entry))

// A list comes as a list, or as a page of `rows` (or `items`) beside other members.
export const pageOf = (value: unknown): unknown => {
  if (Array.isArray(value)) return { rows: value }
  if (typeof value !== 'object' || value === null) return value
  const page = value as Record<string, unknown>
  return { ...page, rows: page.rows ?? page.Rows ?? page.items ?? page.Items }
}
