import { z } from 'zod'
import { record } from '../../platform/api/memberNames.ts'

const id = z.union([z.number(), z.string()]).transform(Number)
const optionalText = z.union([z.string(), z.number()]).nullish().transform((value) => (value === null || value === undefined ? '' : String(value)))
const Created = record({ supplierId: id.optional(), id: id.optional(), name: optionalText, fullName: optionalText })

const wholeId = (value: unknown): number | null => {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN
  return Number.isInteger(number) && number > 0 ? number : null
}

// The supplier or vendor a create made: the service answers its record or its
// id alone; with the id alone the name is the one typed.
export function createdSupplier(reply: unknown, typedName: string): { id: number; name: string } | null {
  const record = Created.safeParse(reply)
  if (record.success) {
    const found = wholeId(record.data.supplierId ?? record.data.id)
    return found === null ? null : { id: found, name: record.data.name || record.data.fullName || typedName.trim() }
  }
  const found = wholeId(reply)
  return found === null ? null : { id: found, name: typedName.trim() }
}
