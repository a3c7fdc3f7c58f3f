import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { record } from '../../platform/api/memberNames.ts'

// The business's suppliers, as the purchase ledger lists them.

const id = z.union([z.number(), z.string()]).transform(Number)
const text = z.union([z.string(), z.number()]).nullish().transform((value) => (value === null || value === undefined ? '' : String(value)))

export const Supplier = record({
  supplierId: id.optional(),
  id: id.optional(),
  universalId: z.union([z.string(), z.number()]).nullish().transform((value) => value ?? null),
  name: text,
  fullName: text,
  address: text,
  mobileNo: text,
  emailAddress: text,
  rep: text,
}).transform((row) => ({
  id: row.supplierId ?? row.id ?? 0,
  universalId: row.universalId,
  fullName: row.name || row.fullName,
  address: row.address,
  mobileNo: row.mobileNo,
  emailAddress: row.emailAddress,
  rep: row.rep,
}))
export type Supplier = z.output<typeof Supplier>

// Compressed rows: the envelope's reading rebuilds them.
export const getSuppliers = endpoint({ method: 'GET', path: '/supplies/suppliers', reply: z.array(Supplier), label: 'Fetch Suppliers', read: 'envelope' })
