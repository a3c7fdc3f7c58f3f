import type { WaybillRecipient } from '../../../shared/printing/waybill/waybillDocument.ts'

// The waybill a sale may carry: who receives the goods and where.

export interface WaybillChoice extends WaybillRecipient {
  printWaybill: boolean
}

export const WaybillLimits = { name: 150, address: 350, phone: 25, email: 150 } as const
export const WaybillDetailsMissingText = 'Enter the recipient name and delivery address to continue.'

export function waybillFor(customer: { name?: string; mobileNo?: string; email?: string; address?: string } | null): WaybillChoice {
  const named = customer !== null && customer.name !== undefined && customer.name.toUpperCase() !== 'CASH CUSTOMER'
  return { printWaybill: false, name: named ? (customer.name ?? '') : '', address: customer?.address ?? '', phone: customer?.mobileNo ?? '', email: customer?.email ?? '' }
}

export const waybillDetailsMissing = (choice: WaybillChoice): boolean => choice.printWaybill && (choice.name.trim() === '' || choice.address.trim() === '')

// What the sale carries as its delivery details, each cut to its length.
export function deliveryInfoOf(choice: WaybillChoice): WaybillRecipient | null {
  if (!choice.printWaybill) return null
  return {
    name: choice.name.trim().slice(0, WaybillLimits.name),
    address: choice.address.trim().slice(0, WaybillLimits.address),
    phone: choice.phone.trim().slice(0, WaybillLimits.phone),
    email: choice.email.trim().slice(0, WaybillLimits.email),
  }
}
