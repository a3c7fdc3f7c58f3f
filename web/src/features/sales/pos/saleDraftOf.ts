import type { ReceiptData, ReceiptLoyalty } from '../../../shared/printing/receipts/receiptData.ts'
import type { Party } from '../saleDraft.ts'
import type { SaleBody } from './saleAttempt.ts'
import type { CheckoutLine, SaleCustomer } from './checkoutLine.ts'
import { saleLine, type CheckoutTotals, type TaxSettings } from './checkoutTotals.ts'
import type { PaymentEntry } from '../../../shared/payments/paymentRules.ts'

// The sale the till sends, and the receipt it prints when the service's own cannot be had.

export interface SaleParts {
  lines: readonly CheckoutLine[]
  customer: SaleCustomer | null
  payments: readonly PaymentEntry[]
  tax: TaxSettings
  config: Record<string, unknown>
  recalled: { invoiceId?: number; invoiceNo?: string; profileId?: number; layawayId?: number | null; _invoiceIds?: number[]; _layawayIds?: number[] } | null
  profileId: number
  salesAgentId: number | string | null
  deliveryInfo: { name: string; address: string; phone: string; email: string } | null
  automaticDiscount?: unknown
  coupon: { couponIds: (number | string)[]; authorizer: { id: number | string | null; username: string | null } } | null
  // The customer's pending coupons the sale tells the service of.
  notifiedCouponIds?: readonly number[]
  watchlistAuthorizer?: Party | null
  creditAuthorizer?: Party | null
  // The points the receipt names should the device keep the sale.
  loyalty?: ReceiptLoyalty | null
}

const CashCustomer = { id: 0, name: 'CASH CUSTOMER' }

export function saleDraftOf(parts: SaleParts): SaleBody['sale'] {
  const customer = parts.customer ?? CashCustomer
  const recalled = parts.recalled
  return {
    customer: { id: customer.id, name: customer.name },
    items: parts.lines.map((line) => saleLine(line, parts.tax, parts.customer)),
    payments: parts.payments.map((payment) => ({
      type: payment.type,
      amount: payment.amount,
      accountId: payment.accountId,
      reference: payment.reference ?? null,
      description: payment.description || `${payment.type} payment`,
      depositId: payment.depositId ?? 0,
      cash: payment.enteredAmount ?? payment.amount,
    })),
    taxMode: parts.tax.mode,
    interestRate: typeof parts.config.interestRate === 'number' ? parts.config.interestRate : 0,
    invoiceId: recalled?.invoiceId ?? 0,
    profileId: recalled?.profileId ?? parts.profileId,
    preSaleCode: recalled?.invoiceNo ?? null,
    layawayId: recalled?.layawayId ?? 0,
    invoiceIds: recalled?._invoiceIds ?? [],
    layawayIds: recalled?._layawayIds ?? [],
    automaticDiscount: parts.automaticDiscount ?? null,
    coupon: parts.coupon,
    couponNotification: parts.notifiedCouponIds && parts.notifiedCouponIds.length > 0 ? { couponIds: parts.notifiedCouponIds } : null,
    watchlistAuthorizer: parts.watchlistAuthorizer ?? null,
    creditAuthorizer: parts.creditAuthorizer ?? null,
    deliveryInfo: parts.deliveryInfo,
    salesAgentId: parts.config.enableSalesAgent === true && recalled === null ? parts.salesAgentId : null,
  }
}

export function queueDisplayOf(totals: CheckoutTotals, customer: SaleCustomer | null, lineCount: number): Record<string, unknown> {
  return {
    totals: { subtotal: totals.subtotal + totals.lineDiscounts, tax: totals.tax, discount: totals.lineDiscounts, grandTotal: totals.finalTotal },
    customerName: customer?.name ?? 'CASH CUSTOMER',
    items: lineCount,
  }
}

export function receiptLinesOf(lines: readonly CheckoutLine[]): ReceiptData['items'] {
  return lines.map((line) => ({
    name: line.name ?? line.description ?? '',
    quantity: line.quantity,
    price: line.effectivePrice ?? line.price,
    discount: line.discountAmount ?? 0,
    bulkPurchaseSavings: line.bulkPurchaseSavings ?? 0,
  }))
}

export function receiptTotalsOf(totals: CheckoutTotals, couponCode: string | null): ReceiptData['totals'] {
  return {
    subtotal: totals.subtotal + totals.lineDiscounts + totals.bulkSavings,
    tax: totals.tax,
    discount: totals.lineDiscounts + totals.bulkSavings,
    bulkDiscount: totals.bulkSavings,
    coupon: couponCode ? { code: couponCode, value: totals.coupon } : null,
    grandTotal: totals.total,
  }
}

// The sale as its key holds it: what goes to the service, and what the till
// keeps of it for the queue, the receipt and the completion dialog.
export function saleBodyOf(parts: SaleParts, totals: CheckoutTotals, approvalSessions: readonly (string | null | undefined)[]): SaleBody {
  const customer = parts.customer
  return {
    sale: saleDraftOf(parts),
    display: queueDisplayOf(totals, customer, parts.lines.length),
    receipt: {
      customer: customer ? { id: customer.id, name: customer.name } : null,
      items: receiptLinesOf(parts.lines),
      payments: parts.payments.map((payment) => ({ type: payment.type, amount: payment.amount, reference: payment.reference ?? null, cash: payment.enteredAmount ?? null })),
      // Kept only should the device keep the sale (saleFlow.ts).
      totals: { ...receiptTotalsOf(totals, null), loyalty: parts.loyalty ?? null },
    },
    customer: customer ? { id: customer.id, name: customer.name, ...(customer.emailAddress === undefined ? {} : { emailAddress: customer.emailAddress }) } : null,
    total: totals.total,
    approvalSessions: approvalSessions.map((session) => session ?? null),
  }
}
