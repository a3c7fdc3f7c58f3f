import { useEffect, useReducer, useRef } from 'react'
import { showToast } from '../../../kit/toastStore.ts'
import { meetsRule, RoleRules } from '../../../platform/auth/roles.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { ApprovalActionType } from '../../../shared/approvals/index.ts'
import { outstandingBalance } from '../../../shared/money/index.ts'
import { paymentRefusal, type PaymentEntry, type PaymentType } from '../../../shared/payments/paymentRules.ts'
import type { CartApi, CartRules } from '../cart/index.ts'
import { deliveryInfoOf, waybillFor } from '../documents/waybill.ts'
import { automaticDiscountOffline, offlineWindowMinutes } from '../outletSettings.ts'
import { getPriceProfile } from '../selections.ts'
import { automaticDiscountStep, sameLines } from './automaticDiscountStep.ts'
import { isCashCustomer, type SaleCustomer } from './checkoutLine.ts'
import { checkoutSession, StartingSession } from './checkoutSession.ts'
import { checkoutStartRefusal } from './checkoutStart.ts'
import { checkoutTotals, type TaxSettings } from './checkoutTotals.ts'
import type { LiveUpdates, PendingCouponStore } from './postSale.ts'
import { approvalsInUse, authorizerOf, creditApproval, givesDiscounts, watchlistApproval } from './saleApprovals.ts'
import type { TerminalSettings } from './terminalModes.ts'
import { useApprovalAsk } from './useApprovalAsk.tsx'
import { useSaleCompletion, type CompletionAnswer } from './useSaleCompletion.ts'

interface CheckoutNeeds {
  settings: TerminalSettings
  cart: CartApi
  config: Record<string, unknown>
  rules: CartRules
  tax: TaxSettings
  money: (amount: number) => string
  receiptFormat: string
  pendingCoupons: PendingCouponStore | null
  live?: LiveUpdates | null
}

// The checkout of one sale over the session's states: what the cashier's
// steps do to the session, the approvals they need and the completion.
export function useTerminalCheckout({ settings, cart, config, rules, tax, money, receiptFormat, pendingCoupons, live = null }: CheckoutNeeds) {
  const { hasRole, user, isAdmin } = useAuth()
  const [session, dispatch] = useReducer(checkoutSession, StartingSession)
  const sale = useSaleCompletion({ cartKey: settings.cartStorageKey, config, receiptFormat, pendingCoupons, live })
  const approval = useApprovalAsk()
  const starting = useRef(false)
  const rights = { hasRole, isAdmin: isAdmin() }
  const places = tax.places

  const customer: SaleCustomer | null = cart.customer
    ? { ...cart.customer, emailAddress: cart.customer.email, balance: cart.customer.balance ?? 0, creditLimit: cart.customer.creditLimit ?? 0 }
    : null
  const quoted = session.autoDiscount !== null && sameLines(session.autoDiscount.from, cart.pricedLines) ? session.autoDiscount : null
  const lines = quoted?.lines ?? cart.pricedLines
  const totals = checkoutTotals(lines, customer, tax, session.coupon?.coupon.value ?? 0, session.payments)

  // A refusal is of the cart as it was.
  useEffect(() => {
    dispatch({ type: 'unblocked' })
  }, [cart.lines, cart.customer])

  // An emptied cart with no sale in flight ends its attempt.
  const endSaleAttempt = sale.write.startAgain
  useEffect(() => {
    if (cart.hydrated && cart.lines.length === 0 && !sale.submitting && sale.completion === null) endSaleAttempt()
  }, [cart.hydrated, cart.lines.length, sale.submitting, sale.completion, endSaleAttempt])

  const openCheckout = async (): Promise<void> => {
    const from = cart.pricedLines
    const step = settings.allowPromos
      ? await automaticDiscountStep(from, {
          online: ConnectionMonitor.getStatus(),
          offlineAllowed: automaticDiscountOffline(config),
          offlineWindowMinutes: offlineWindowMinutes(),
          tax,
        })
      : ({ kind: 'skipped' } as const)
    if (step.kind === 'refused') {
      dispatch({ type: 'blocked', block: { at: 'checkout', message: step.message } })
      return
    }
    dispatch({ type: 'prepared', autoDiscount: step.kind === 'quoted' ? { quote: step.quote, from, lines: step.lines } : null, waybill: waybillFor(cart.customer) })
    if (step.kind === 'quoted' && step.message !== null) showToast(step.message, 'success')
    const watchlist = watchlistApproval(from, rights)
    if (watchlist === null) dispatch({ type: 'shown' })
    else
      approval.ask({
        actionType: ApprovalActionType.watchlistSale,
        payload: watchlist,
        onApproved: (result) => {
          dispatch({ type: 'shown', watchlist: result })
        },
      })
  }

  const startCheckout = (): void => {
    const refusal = checkoutStartRefusal(
      lines,
      totals.finalTotal,
      { checkStock: settings.checkStock, allowNegative: rules.allowNegative, limitNegativeToTotalStock: rules.limitNegativeToTotalStock, seesCost: meetsRule(RoleRules.costView, hasRole) },
      money,
    )
    if (refusal !== null) {
      dispatch({ type: 'blocked', block: { at: 'checkout', message: refusal } })
      return
    }
    if (settings.mode === 'save') {
      dispatch({ type: 'saving' })
      return
    }
    if (starting.current) return
    starting.current = true
    void openCheckout().finally(() => {
      starting.current = false
    })
  }

  const applyCheckoutDiscount = (amount: number): void => {
    dispatch({ type: 'dialog', dialog: null })
    const apply = (): void => {
      cart.applyTotalDiscount(amount, 'checkout')
      dispatch({ type: 'paymentsCleared' })
    }
    if (givesDiscounts(rights)) apply()
    else
      approval.ask({
        actionType: ApprovalActionType.discount,
        payload: { amount, total: totals.finalTotal },
        onApproved: (result) => {
          dispatch({ type: 'approved', step: 'discount', approval: result })
          apply()
        },
      })
  }

  const addPayment = (type: PaymentType, amount: number, fields: Partial<PaymentEntry> = {}): void => {
    const without = session.payments.filter((payment) => payment.type !== type)
    const owed = outstandingBalance(totals.finalTotal, totals.coupon, without, places)
    dispatch({ type: 'dialog', dialog: null })
    const credit =
      type === 'credit'
        ? creditApproval(
            { customer: isCashCustomer(customer) ? null : customer, entered: amount, owed, itemCount: lines.length, payments: without },
            config.authorizeCreditSales === true,
            rights,
            places,
          )
        : null
    const added = { type: 'paymentAdded', payment: type, amount, owed, fields, places } as const
    if (credit !== null) {
      approval.ask({
        actionType: ApprovalActionType.creditSale,
        payload: credit,
        onApproved: (result) => {
          dispatch({ type: 'approved', step: 'credit', approval: result })
          dispatch(added)
        },
      })
      return
    }
    dispatch(added)
    if (type === 'bank' || type === 'card') {
      const label = type === 'bank' ? 'Bank' : 'Card'
      showToast(`${label} payment of ${money(Math.min(amount, owed))} added successfully`, 'success')
    }
  }

  const openPayment = (type: PaymentType): void => {
    const refusal = paymentRefusal(type, totals.outstanding, isCashCustomer(customer) ? null : { balance: customer?.balance ?? 0, creditLimit: customer?.creditLimit ?? 0 })
    if (refusal !== null) showToast(refusal, 'warning')
    else dispatch({ type: 'dialog', dialog: { kind: 'payment', type } })
  }

  const complete = async (): Promise<void> => {
    const { payments, coupon, agent, waybill } = session
    const inUse = approvalsInUse(session.approvals, { lines, payments })
    const deliveryInfo = config.enableWaybill === true ? deliveryInfoOf(waybill) : null
    dispatch({ type: 'submitting' })
    const answer = await sale.complete({
      approvalSessions: [inUse.discount?.sessionId, coupon?.approval?.sessionId, inUse.watchlist?.sessionId, inUse.credit?.sessionId],
      facts: {
        printWaybill: deliveryInfo !== null,
        recipientName: deliveryInfo?.name ?? '',
        recipientAddress: deliveryInfo?.address ?? '',
        lineCount: lines.length,
        requireCustomer: config.enforceCustomer === true,
        customerId: customer?.id ?? null,
        salesAgentEnabled: config.enableSalesAgent === true,
        salesAgentEnforced: config.enforceSalesAgent === true,
        salesAgentChosen: agent !== null,
        documentRecalled: cart.recalled !== null,
        outstanding: totals.outstanding,
        asyncSales: config.enableAsyncMode === true,
        hasCreditPayment: payments.some((payment) => payment.type === 'credit'),
        allowCreditInAsyncSales: config.allowCreditInAsyncSales !== false,
      },
      parts: {
        lines,
        customer: isCashCustomer(customer) ? null : customer,
        payments,
        tax,
        config,
        recalled: cart.recalled,
        profileId: getPriceProfile().id,
        salesAgentId: agent?.id ?? null,
        deliveryInfo,
        automaticDiscount: quoted?.quote ?? null,
        watchlistAuthorizer: authorizerOf(inUse.watchlist),
        creditAuthorizer: authorizerOf(inUse.credit),
        coupon: coupon ? { couponIds: [coupon.coupon.couponId], authorizer: { id: typeof user?.id === 'number' || typeof user?.id === 'string' ? user.id : null, username: user?.username ?? null } } : null,
      },
      totals,
      money,
    })
    answered(answer, deliveryInfo)
  }

  const answered = (answer: CompletionAnswer, delivery: ReturnType<typeof deliveryInfoOf>): void => {
    if (answer.ok) dispatch({ type: 'completed', delivery })
    else dispatch({ type: 'notCompleted' })
    if (!answer.ok && answer.message !== null) dispatch({ type: 'blocked', block: { at: 'complete', message: answer.message } })
  }

  // Retry: exactly the sale that got no answer, whatever the checkout shows now.
  const retrySale = async (): Promise<void> => {
    const sent = sale.write.body?.sale.deliveryInfo
    const delivery = sent ? { name: sent.name ?? '', address: sent.address ?? '', phone: sent.phone ?? '', email: sent.email ?? '' } : null
    dispatch({ type: 'submitting' })
    answered(await sale.retry(), delivery)
  }

  // "New Sale": the sold quantities were taken by the caller; the session starts over.
  const closeSale = (): void => {
    dispatch({ type: 'newSale' })
    sale.close()
  }

  return {
    session,
    dispatch,
    sale,
    approvalDialog: approval.dialog,
    customer,
    lines,
    totals,
    // What is owed without the open payment type's own entry.
    dueFor: (type: PaymentType) => outstandingBalance(totals.finalTotal, totals.coupon, session.payments.filter((payment) => payment.type !== type), places),
    mayApplyCoupon: meetsRule(RoleRules.discounts, hasRole) || isAdmin(),
    startCheckout,
    applyCheckoutDiscount,
    addPayment,
    openPayment,
    complete,
    retrySale,
    closeSale,
  }
}

export type TerminalCheckoutApi = ReturnType<typeof useTerminalCheckout>
