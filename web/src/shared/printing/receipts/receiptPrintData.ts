import { z } from 'zod'
import type { ReceiptData, ReceiptItem, ReceiptPayment } from './receiptData.ts'
import { buildVerificationUrl } from './verificationUrl.ts'

// Record readers take camelCase member names first, then PascalCase.
export function camelMembers(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(camelMembers)
  if (typeof value !== 'object' || value === null) return value
  const out: Record<string, unknown> = {}
  for (const [key, member] of Object.entries(value)) {
    const camel = key.charAt(0).toLowerCase() + key.slice(1)
    if (!(camel in out) || key === camel) out[camel] = camelMembers(member)
  }
  return out
}

const text = z.union([z.string(), z.number()]).transform(String).nullish()
const amount = z.unknown().optional().transform((value) => (typeof value === 'number' && Number.isFinite(value) ? value : Number.isFinite(Number(value)) && value !== null && value !== '' ? Number(value) : 0))
const optionalAmount = z.unknown().optional().transform((value) => (value === null || value === undefined || value === '' || !Number.isFinite(Number(value)) ? null : Number(value)))
const coupon = z.object({ code: text, value: amount }).loose()

const PrintItemSchema = z
  .object({
    description: text,
    name: text,
    code: text,
    unit: text,
    quantity: amount,
    price: amount,
    discount: amount,
    tax: amount,
    gross: optionalAmount,
    net: optionalAmount,
    taxKnown: z.boolean().nullish(),
    bulkPurchaseSavings: amount,
  })
  .loose()

const PrintDataSchema = z
  .object({
    receiptNo: text,
    items: z.array(PrintItemSchema).default([]),
    generatedFromSavedTransaction: z.boolean().nullish(),
    documentVersion: optionalAmount,
    couponTotal: amount,
    redeemedCoupons: z.array(z.union([z.string(), z.object({ code: text }).loose()])).nullish(),
    couponIsInformational: z.boolean().nullish(),
    subtotal: amount,
    grandTotal: amount,
    discount: amount,
    tax: amount,
    creditBalance: optionalAmount,
    hasLoyalty: z.boolean().nullish(),
    pointsEarned: optionalAmount,
    pointsBalance: optionalAmount,
    pointsThreshold: optionalAmount,
    balanceSource: text,
    couponEarned: z.boolean().nullish(),
    earnedCouponCode: text,
    earnedCouponValue: optionalAmount,
    notifiedCoupons: z.array(coupon).nullish(),
    cashPayment: amount,
    // The cash handed over for the cash payment, so a reprint shows the change.
    cashTendered: optionalAmount,
    cardPayment: amount,
    bankPayment: amount,
    chequePayment: amount,
    creditPayment: amount,
    webPayment: amount,
    businessName: text,
    businessAddress: text,
    businessPhone: text,
    businessEmail: text,
    outletName: text,
    deviceName: text,
    cashierName: text,
    customerId: optionalAmount,
    customerName: text,
    date: text,
    verificationReference: text,
    receiptSettings: z.record(z.string(), z.unknown()).nullish(),
    staffScoreBarcode: text,
    salesAgentName: text,
    journalId: optionalAmount,
  })
  .loose()

export type ReceiptPrintData = z.output<typeof PrintDataSchema>

export const receiptPrintDataSchema = z.preprocess(camelMembers, PrintDataSchema)

const PaymentFields = [
  ['cash', 'cashPayment'],
  ['card', 'cardPayment'],
  ['bank', 'bankPayment'],
  ['cheque', 'chequePayment'],
  ['credit', 'creditPayment'],
  ['web', 'webPayment'],
] as const

const codeOf = (entry: string | { code?: string | null }): string => (typeof entry === 'string' ? entry : (entry.code ?? ''))

export function mapReceiptPrintData(
  printData: ReceiptPrintData,
  currency: { code?: string; locale?: string } = {},
  approvalSessionId: string | null = null,
): ReceiptData {
  const items: ReceiptItem[] = printData.items.map((item) => ({
    name: item.description ?? item.name ?? '',
    code: item.code ?? '',
    unit: item.unit ?? '',
    quantity: item.quantity,
    price: item.price,
    discount: item.discount,
    tax: item.tax,
    gross: item.gross ?? item.quantity * item.price,
    net: item.net ?? item.quantity * item.price,
    taxKnown: item.taxKnown ?? undefined,
    bulkPurchaseSavings: item.bulkPurchaseSavings,
  }))
  const saved = printData.generatedFromSavedTransaction === true && (printData.documentVersion ?? 0) >= 1
  const couponTotal = saved ? printData.couponTotal : 0
  const codes = (printData.redeemedCoupons ?? []).map(codeOf).filter((code) => code !== '')
  const grossSum = items.reduce((sum, item) => sum + (item.gross ?? 0), 0)
  const notified = (printData.notifiedCoupons ?? []).map((entry) => ({ code: entry.code ?? '', value: entry.value }))
  const tendered = printData.cashTendered
  const payments: ReceiptPayment[] = PaymentFields.filter(([, field]) => printData[field] > 0).map(([type, field]) =>
    type === 'cash' && tendered !== null ? { type, amount: printData[field], cash: tendered } : { type, amount: printData[field] },
  )
  const customerId = printData.customerId ?? 0
  return {
    receiptNo: printData.receiptNo ?? '',
    isDuplicate: true,
    timestamp: printData.date ?? '',
    businessInfo: {
      name: printData.businessName,
      address: printData.businessAddress,
      phone: printData.businessPhone,
      email: printData.businessEmail,
      outletName: printData.outletName,
    },
    deviceInfo: { name: printData.deviceName },
    cashierInfo: { name: printData.cashierName },
    customer: customerId > 0 ? { id: customerId, name: printData.customerName } : null,
    items,
    payments,
    totals: {
      subtotal: saved ? printData.subtotal : grossSum,
      grandTotal: saved ? printData.grandTotal : grossSum,
      discount: saved ? printData.discount : 0,
      tax: saved ? printData.tax : 0,
      coupon: couponTotal > 0 ? { code: codes.length > 0 ? codes.join(', ') : 'Coupon', value: couponTotal } : null,
      couponIsInformational: saved && couponTotal > 0 && printData.couponIsInformational === true,
      creditBalance: printData.creditBalance,
      loyalty:
        printData.hasLoyalty === true || notified.length > 0
          ? {
              hasLoyalty: printData.hasLoyalty === true,
              pointsEarned: printData.pointsEarned,
              pointsBalance: printData.pointsBalance,
              pointsThreshold: printData.pointsThreshold,
              balanceSource: printData.balanceSource,
              couponEarned: printData.couponEarned === true,
              couponCode: printData.earnedCouponCode,
              couponValue: printData.earnedCouponValue,
              notifiedCoupons: notified,
            }
          : null,
    },
    currency,
    verificationUrl: buildVerificationUrl(printData.verificationReference),
    receiptSettings: printData.receiptSettings ?? undefined,
    staffScoreBarcode: printData.staffScoreBarcode,
    salesAgentName: printData.salesAgentName,
    documentVersion: printData.documentVersion,
    approvalSessionId,
  }
}
