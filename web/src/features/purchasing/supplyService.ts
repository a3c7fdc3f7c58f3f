import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { record } from '../../platform/api/memberNames.ts'

// The purchase ledger's reads the stock posting page needs: suppliers, the
// posted purchases and one purchase with its lines.

const id = z.union([z.number(), z.string()]).transform(Number)
const optionalText = z.union([z.string(), z.number()]).nullish().transform((value) => (value === null || value === undefined ? '' : String(value)))

export const Supplier = record({ supplierId: id.optional(), id: id.optional(), name: optionalText, fullName: optionalText }).transform((row) => ({
  id: row.supplierId ?? row.id ?? 0,
  fullName: row.name || row.fullName,
}))
export type Supplier = z.output<typeof Supplier>

export const Supply = record({ journalId: id, receiptNo: optionalText, transactorId: id.nullish(), transactor: optionalText, date: z.string().nullish(), enteredOn: z.string().nullish() }).transform((row) => ({
  id: row.journalId,
  receiptNo: row.receiptNo,
  supplierId: row.transactorId ?? 0,
  supplier: row.transactor,
  date: row.date ?? row.enteredOn ?? null,
}))
export type Supply = z.output<typeof Supply>

const SupplyItem = record({ productId: id, storeId: id, quantity: z.union([z.number(), z.string()]).transform(Number) })

const SupplyDetail = record({ supply: Supply, items: z.array(SupplyItem).nullish().transform((items) => items ?? []) })
export type SupplyDetail = z.output<typeof SupplyDetail>

export const SupplyService = {
  getSuppliers: endpoint({ method: 'GET', path: '/supplies/suppliers', reply: z.array(Supplier), label: 'Fetch Suppliers' }),
  getSupplies: endpoint({ method: 'GET', path: '/supplies', reply: z.array(Supply), label: 'Fetch Supplies' }),
  getSupply: endpoint({ method: 'GET', path: (supplyId: number) => `/supplies/${String(supplyId)}`, reply: SupplyDetail, label: 'Fetch Supply Detail' }),
}
