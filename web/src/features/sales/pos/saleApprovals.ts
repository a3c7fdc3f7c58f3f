import type { ApprovalResult } from '../../../shared/approvals/index.ts'
import type { PaymentEntry } from '../../../shared/payments/paymentRules.ts'
import type { CheckoutLine, SaleCustomer } from './checkoutLine.ts'
import { meetsRule, RoleRules } from '../../../platform/auth/roles.ts'
import { DefaultDecimalPlaces, fromMinorUnits, toMinorUnits } from '../../../shared/money/index.ts'

// The approvals one sale collects: each lets its guarded step go on, names
// its approver in the sale and is linked to the sale's journal afterwards.

export interface SaleApprovals {
  discount: ApprovalResult | null
  watchlist: ApprovalResult | null
  credit: ApprovalResult | null
}

export const NoApprovals: SaleApprovals = { discount: null, watchlist: null, credit: null }


// What the signed-in user may do without asking.
export interface SellerRights {
  hasRole: (role: number) => boolean
  isAdmin: boolean
}

export const givesDiscounts = (rights: SellerRights): boolean => meetsRule(RoleRules.discounts, rights.hasRole) || rights.isAdmin

// The payload of the watch-list approval, or null when none is needed.
export function watchlistApproval(lines: readonly CheckoutLine[], rights: SellerRights): { watchlistItems: number } | null {
  const watched = lines.filter((line) => line.watched === true).length
  return watched > 0 && !meetsRule(RoleRules.watchlistSales, rights.hasRole) ? { watchlistItems: watched } : null
}

export interface CreditRequest {
  customer: SaleCustomer | null
  // The credit typed, and what is owed without it.
  entered: number
  owed: number
  itemCount: number
  // The other payments already entered.
  payments: readonly PaymentEntry[]
}

// The payload of the credit approval, or null when none is needed. The
// credit is capped at what is owed, in minor units as every sum of money.
export function creditApproval(request: CreditRequest, authorizeCreditSales: boolean, rights: SellerRights, places: number = DefaultDecimalPlaces) {
  if (!authorizeCreditSales || meetsRule(RoleRules.creditSales, rights.hasRole)) return null
  const entered = Math.max(0, toMinorUnits(request.entered, places))
  const owed = Math.max(0, toMinorUnits(request.owed, places))
  const credit = Math.min(entered, owed)
  return {
    customer: request.customer ? { id: request.customer.id, name: request.customer.name } : null,
    creditAmount: fromMinorUnits(credit, places),
    totalAmount: fromMinorUnits(Math.max(0, owed - entered) + credit, places),
    itemCount: request.itemCount,
    payments: request.payments.map((payment) => ({ type: payment.type, amount: payment.amount })),
  }
}

export const authorizerOf = (approval: ApprovalResult | null) => (approval ? { id: approval.approvedById, username: approval.approvedByName } : null)

// The approvals the sale as sent still rests on: a credit approval only
// while credit is paid, a discount approval only while a discount is given.
export function approvalsInUse(approvals: SaleApprovals, sale: { lines: readonly CheckoutLine[]; payments: readonly PaymentEntry[] }): SaleApprovals {
  return {
    discount: sale.lines.some((line) => (line.discountAmount ?? 0) > 0) ? approvals.discount : null,
    watchlist: sale.lines.some((line) => line.watched === true) ? approvals.watchlist : null,
    credit: sale.payments.some((payment) => payment.type === 'credit') ? approvals.credit : null,
  }
}
