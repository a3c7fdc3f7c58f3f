import type { ApprovalResult } from '../../../shared/approvals/index.ts'
import { withPayment, type PaymentEntry, type PaymentType } from '../../../shared/payments/paymentRules.ts'
import type { SalesAgent } from '../agents/salesAgents.ts'
import { waybillFor, type WaybillChoice } from '../documents/waybill.ts'
import type { WaybillRecipient } from '../../../shared/printing/waybill/waybillDocument.ts'
import type { AutomaticDiscountQuote } from '../discounts/index.ts'
import type { CheckoutLine } from './checkoutLine.ts'
import type { AppliedCoupon } from './CouponStep.tsx'
import { NoApprovals, type SaleApprovals } from './saleApprovals.ts'

// One sale at the till, from the cart to "New Sale": browsing → checkout →
// submitting → completed → browsing; in save mode browsing → saving → browsing.

export type SessionPhase = 'browsing' | 'checkout' | 'submitting' | 'completed' | 'saving'

// The dialog open over the checkout.
export type CheckoutDialog = { kind: 'payment'; type: PaymentType } | { kind: 'coupon' } | { kind: 'discount' } | null

// The automatic discount of this checkout, over the cart lines it was quoted for.
export interface QuotedDiscount {
  quote: AutomaticDiscountQuote
  from: CheckoutLine[]
  lines: CheckoutLine[]
}

// A refusal that stops the sale, shown beside the button it stops.
export interface SaleBlock {
  at: 'checkout' | 'complete'
  message: string
}

export interface CheckoutSession {
  phase: SessionPhase
  blocked: SaleBlock | null
  payments: PaymentEntry[]
  coupon: AppliedCoupon | null
  autoDiscount: QuotedDiscount | null
  approvals: SaleApprovals
  agent: SalesAgent | null
  waybill: WaybillChoice
  // The completed sale's delivery, for its waybill.
  soldDelivery: WaybillRecipient | null
  dialog: CheckoutDialog
}

export type SessionAction =
  // The checkout is about to open: coupon and payments start empty; a
  // discount approval given at the cart is kept.
  | { type: 'prepared'; autoDiscount: QuotedDiscount | null; waybill: WaybillChoice }
  | { type: 'shown'; watchlist?: ApprovalResult }
  | { type: 'closed' }
  | { type: 'dialog'; dialog: CheckoutDialog }
  | { type: 'paymentAdded'; payment: PaymentType; amount: number; owed: number; fields: Partial<PaymentEntry>; places: number }
  | { type: 'paymentRemoved'; payment: PaymentType }
  | { type: 'paymentsCleared' }
  | { type: 'couponApplied'; coupon: AppliedCoupon }
  | { type: 'couponCleared' }
  | { type: 'approved'; step: keyof SaleApprovals; approval: ApprovalResult }
  | { type: 'agentChosen'; agent: SalesAgent | null }
  | { type: 'waybillChanged'; waybill: WaybillChoice }
  | { type: 'submitting' }
  | { type: 'completed'; delivery: WaybillRecipient | null }
  // The sale was refused or got no answer: the checkout stays as it was.
  | { type: 'notCompleted' }
  | { type: 'newSale' }
  | { type: 'blocked'; block: SaleBlock }
  // The cart or the checkout changed: a refusal of what was there is over.
  | { type: 'unblocked' }
  | { type: 'saving' }
  | { type: 'saveEnded' }

export const StartingSession: CheckoutSession = {
  phase: 'browsing',
  blocked: null,
  payments: [],
  coupon: null,
  autoDiscount: null,
  approvals: NoApprovals,
  agent: null,
  waybill: waybillFor(null),
  soldDelivery: null,
  dialog: null,
}

export function checkoutSession(state: CheckoutSession, action: SessionAction): CheckoutSession {
  const next = step(state, action)
  if (action.type === 'blocked' || action.type === 'notCompleted' || next.blocked === null) return next
  // A step of the sale ends the refusal it had met; one of another step stays.
  const ended = action.type === 'unblocked' || next.phase !== state.phase || action.type === 'paymentAdded' || action.type === 'paymentRemoved'
  return ended ? { ...next, blocked: null } : next
}

function step(state: CheckoutSession, action: SessionAction): CheckoutSession {
  switch (action.type) {
    case 'prepared':
      return { ...state, autoDiscount: action.autoDiscount, payments: [], coupon: null, waybill: action.waybill, approvals: { ...NoApprovals, discount: state.approvals.discount }, dialog: null }
    case 'shown':
      return { ...state, phase: 'checkout', approvals: action.watchlist ? { ...state.approvals, watchlist: action.watchlist } : state.approvals }
    case 'closed':
      return state.phase === 'checkout' ? { ...state, phase: 'browsing', autoDiscount: null, dialog: null } : state
    case 'dialog':
      return { ...state, dialog: action.dialog }
    case 'paymentAdded':
      return { ...state, dialog: null, payments: withPayment(state.payments, action.payment, action.amount, action.owed, action.fields, action.places) }
    case 'paymentRemoved':
      return { ...state, payments: state.payments.filter((payment) => payment.type !== action.payment) }
    case 'paymentsCleared':
      return { ...state, payments: [] }
    case 'couponApplied':
      return { ...state, coupon: action.coupon, payments: [], dialog: null }
    case 'couponCleared':
      return { ...state, coupon: null }
    case 'approved':
      return { ...state, approvals: { ...state.approvals, [action.step]: action.approval } }
    case 'agentChosen':
      return { ...state, agent: action.agent }
    case 'waybillChanged':
      return { ...state, waybill: action.waybill }
    case 'submitting':
      return state.phase === 'checkout' ? { ...state, phase: 'submitting', dialog: null } : state
    case 'completed':
      return { ...state, phase: 'completed', soldDelivery: action.delivery, agent: null, payments: [], coupon: null, autoDiscount: null, approvals: NoApprovals, dialog: null }
    case 'notCompleted':
      return state.phase === 'submitting' ? { ...state, phase: 'checkout' } : state
    case 'newSale':
      return { ...StartingSession, waybill: state.waybill }
    case 'saving':
      return state.phase === 'browsing' ? { ...state, phase: 'saving' } : state
    case 'saveEnded':
      return state.phase === 'saving' ? { ...state, phase: 'browsing' } : state
    case 'blocked':
      return { ...state, blocked: action.block }
    case 'unblocked':
      return state
  }
}
