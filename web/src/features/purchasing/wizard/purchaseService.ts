import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { record } from '../../../platform/api/memberNames.ts'

// Posting a purchase and the supplier's standing terms for its balance.

const optionalNumber = z.union([z.number(), z.string()]).nullish().transform((value) => (value === null || value === undefined || value === '' ? null : Number(value)))

export const SupplyTerm = record({ supplierId: optionalNumber, isSOR: z.boolean().nullish(), sorThresholdPercent: optionalNumber, SORThresholdPercent: optionalNumber, paymentDueDays: optionalNumber }).transform((term) => ({
  isSOR: term.isSOR === true,
  sorThresholdPercent: term.sorThresholdPercent ?? term.SORThresholdPercent,
  paymentDueDays: term.paymentDueDays,
}))
export type SupplyTerm = z.output<typeof SupplyTerm>

const Posted = record({ journalId: optionalNumber, receiptNo: z.union([z.string(), z.number()]).nullish() }).transform((posted) => ({
  journalId: posted.journalId,
  receiptNo: posted.receiptNo === null || posted.receiptNo === undefined ? '' : String(posted.receiptNo),
}))
export type PostedPurchase = z.output<typeof Posted>

export const PurchaseService = {
  postSupply: endpoint({ method: 'POST', safety: { key: 'uniqueReference' }, path: '/supplies', reply: Posted, label: 'Post Supply' }),
  getSupplierSupplyTerm: endpoint({ method: 'GET', path: (supplierId: number) => `/supplies/suppliers/${String(supplierId)}/supply-term`, reply: SupplyTerm.nullable(), label: 'Fetch Supplier Terms' }),
  saveSupplierSupplyTerm: endpoint({ method: 'PUT', safety: 'plain', path: (supplierId: number) => `/supplies/suppliers/${String(supplierId)}/supply-term`, reply: Acknowledged, label: 'Save Supplier Terms' }),
}
