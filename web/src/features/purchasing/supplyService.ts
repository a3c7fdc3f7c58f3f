import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { record } from '../../platform/api/memberNames.ts'
import { getSuppliers } from '../../shared/suppliers/supplierList.ts'

// The purchase ledger: suppliers, the posted purchases, one purchase with its
// lines and transfers, and the payments made against them.

const id = z.union([z.number(), z.string()]).transform(Number)
const optionalText = z.union([z.string(), z.number()]).nullish().transform((value) => (value === null || value === undefined ? '' : String(value)))
const amount = z.union([z.number(), z.string()]).nullish().transform((value) => (value === null || value === undefined || value === '' ? 0 : Number(value)))
// A member that is absent or empty reads as null, not as 0.
const optionalAmount = z.union([z.number(), z.string()]).nullish().transform((value) => (value === null || value === undefined || value === '' ? null : Number(value)))
const flag = z.boolean().nullish().transform((value) => value === true)
const when = z.string().nullish().transform((value) => (value === undefined || value === '' ? null : value))

export type { Supplier } from '../../shared/suppliers/supplierList.ts'

export const Supply = record({
  journalId: id,
  receiptNo: optionalText,
  amount,
  cash: amount,
  paymentAmount: optionalAmount,
  paymentPaid: optionalAmount,
  transactorId: id.nullish(),
  transactor: optionalText,
  staff: optionalText,
  enteredBy: optionalText,
  pointOfSale: optionalText,
  storeId: id.nullish(),
  store: optionalText,
  remarks: optionalText,
  date: when,
  enteredOn: when,
  dueDate: when,
  paymentStatus: optionalAmount,
  isSOR: flag,
  sorThresholdPercent: optionalAmount,
  // The PascalCase wire name does not camel-case to the one above.
  SORThresholdPercent: optionalAmount,
  percentSold: optionalAmount,
  readyForPayment: flag,
  isEdited: flag,
  transferCount: amount,
}).transform((row) => ({
  id: row.journalId,
  receiptNo: row.receiptNo,
  amount: row.amount,
  cash: row.cash,
  paymentAmount: row.paymentAmount,
  paymentPaid: row.paymentPaid,
  supplierId: row.transactorId ?? 0,
  supplier: row.transactor,
  staff: row.staff,
  enteredBy: row.enteredBy,
  pointOfSale: row.pointOfSale,
  storeId: row.storeId ?? 0,
  store: row.store,
  remarks: row.remarks,
  date: row.date ?? row.enteredOn ?? null,
  enteredOn: row.enteredOn,
  dueDate: row.dueDate,
  paymentStatus: row.paymentStatus,
  isSOR: row.isSOR,
  sorThresholdPercent: row.sorThresholdPercent ?? row.SORThresholdPercent,
  percentSold: row.percentSold,
  readyForPayment: row.readyForPayment,
  isEdited: row.isEdited,
  transferCount: row.transferCount,
}))
export type Supply = z.output<typeof Supply>

// Dates before the service's empty date ("1753-01-01") mean no expiry.
const expiry = z.string().nullish().transform((value) => (typeof value === 'string' && value.slice(0, 10) >= '1753-01-01' ? value : null))

const SupplyItem = record({
  stockId: id.nullish(),
  productId: id,
  storeId: id,
  store: optionalText,
  code: optionalText,
  description: optionalText,
  unit: optionalText,
  quantity: z.union([z.number(), z.string()]).transform(Number),
  allowFractions: z.boolean().nullish(),
  lastCostPrice: optionalAmount,
  costPrice: amount,
  sellingPrice: amount,
  percentDiscount: amount,
  gross: amount,
  discount: amount,
  net: amount,
  expiryDate: expiry,
})
export type SupplyItem = z.output<typeof SupplyItem>

const TransferItem = record({ stockId: id.nullish(), productId: id, code: optionalText, description: optionalText, unit: optionalText, stockOut: amount, costPrice: amount, net: amount })

const SupplyTransfer = record({
  moveId: id,
  movementNo: optionalText,
  fromStore: optionalText,
  toStore: optionalText,
  enteredOn: when,
  statusId: amount,
  totalQuantity: amount,
  totalValue: amount,
  items: z.array(TransferItem).nullish().transform((items) => items ?? []),
})
export type SupplyTransfer = z.output<typeof SupplyTransfer>

const list = <T extends z.ZodType>(schema: T) => z.array(schema).nullish().transform((rows) => rows ?? [])

const SupplyDetail = record({ supply: Supply, items: list(SupplyItem), transfers: list(SupplyTransfer) })
export type SupplyDetail = z.output<typeof SupplyDetail>

export const PaymentResult = record({
  journalId: id.nullish(),
  paymentId: id.nullish(),
  paymentStatus: optionalAmount,
  amountPaid: amount,
  remainingBalance: amount,
  appliedToThisInvoice: amount,
  unappliedAmount: amount,
})
export type PaymentResult = z.output<typeof PaymentResult>

const AvailablePayment = record({ paymentId: id, date: when, paymentMode: amount, description: optionalText, amount, appliedAmount: amount, availableAmount: amount })
export type AvailablePayment = z.output<typeof AvailablePayment>

export const SupplyTerm = record({ supplierId: id.nullish(), isSOR: flag, sorThresholdPercent: optionalAmount, SORThresholdPercent: optionalAmount, paymentDueDays: optionalAmount }).transform((row) => ({
  isSOR: row.isSOR,
  sorThresholdPercent: row.sorThresholdPercent ?? row.SORThresholdPercent,
  paymentDueDays: row.paymentDueDays,
}))
export type SupplyTerm = z.output<typeof SupplyTerm>

export interface PaymentFields {
  amount: number
  paymentMode: number
  bankAccountId: number | null
  remark: string
}

export const SupplyService = {
  getSuppliers,
  getSupplies: endpoint({ method: 'GET', path: '/supplies', reply: z.array(Supply), label: 'Fetch Supplies' }),
  getSupply: endpoint({ method: 'GET', path: (supplyId: number) => `/supplies/${String(supplyId)}`, reply: SupplyDetail, label: 'Fetch Supply Detail' }),
  recordSupplyPayment: endpoint({ method: 'PATCH', safety: { key: 'uniqueReference' }, path: (supplyId: number) => `/supplies/${String(supplyId)}/payment`, reply: PaymentResult, label: 'Record Supply Payment' }),
  allocateSupplyPayment: endpoint({ method: 'PATCH', safety: { readBack: 'Fetch Supplies' }, path: (supplyId: number) => `/supplies/${String(supplyId)}/payment/allocate`, reply: PaymentResult, label: 'Allocate Supply Payment' }),
  recordSupplierPayment: endpoint({ method: 'POST', safety: { key: 'uniqueReference' }, path: '/supplies/payments', reply: PaymentResult.nullish(), label: 'Record Supplier Payment' }),
  getAvailableSupplierPayments: endpoint({
    method: 'GET',
    path: (supplierId: number) => `/supplies/suppliers/${String(supplierId)}/payments/available`,
    reply: list(AvailablePayment),
    label: 'Fetch Available Supplier Payments',
  }),
  correctSupply: endpoint({ method: 'PATCH', safety: { readBack: 'Fetch Supplies' }, path: (supplyId: number) => `/supplies/${String(supplyId)}/correction`, reply: Acknowledged, label: 'Correct Supply' }),
  getSupplierSupplyTerm: endpoint({
    method: 'GET',
    path: (supplierId: number) => `/supplies/suppliers/${String(supplierId)}/supply-term`,
    reply: SupplyTerm.nullish().transform((term) => term ?? null),
    label: 'Fetch Supplier Terms',
  }),
  saveSupplierSupplyTerm: endpoint({ method: 'PUT', safety: 'plain', path: (supplierId: number) => `/supplies/suppliers/${String(supplierId)}/supply-term`, reply: Acknowledged, label: 'Save Supplier Terms' }),
}
