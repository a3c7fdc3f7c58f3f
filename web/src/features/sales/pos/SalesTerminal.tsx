import { useQueryClient } from '@tanstack/react-query'
import { useEffect, useMemo, useRef, useState, type ReactNode } from 'react'
import { useNavigate } from 'react-router-dom'
import { showToast } from '../../../kit/toastStore.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { decimalPlacesOf } from '../../../shared/money/index.ts'
import { storedReceiptFormat, storeReceiptFormat, normalizeReceiptFormat, receiptAction } from '../../../shared/printing/receipts/receiptFormat.ts'
import { cartRulesFrom, useCart, type CartApi } from '../cart/index.ts'
import { SalesAgentSelect } from '../agents/SalesAgentSelect.tsx'
import type { SalesAgent } from '../agents/salesAgents.ts'
import { SaveDocumentFlow, type SavedInvoiceFinder } from '../documents/SaveDocumentFlow.tsx'
import { deliveryInfoOf, waybillDetailsMissing, waybillFor, type WaybillChoice } from '../documents/waybill.ts'
import type { WaybillRecipient } from '../documents/waybillDocument.ts'
import { WaybillOption } from '../documents/WaybillOption.tsx'
import { WaybillPrint } from '../documents/WaybillPrint.tsx'
import { paymentConfigOf } from '../../../shared/payments/paymentConfig.ts'
import { outstandingBalance } from '../../../shared/money/index.ts'
import { paymentRefusal, withPayment, type PaymentEntry, type PaymentType } from '../../../shared/payments/paymentRules.ts'
import { productKeys } from '../../../shared/products/keys.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { getPriceProfile } from '../selections.ts'
import { useCurrentStore } from '../useCurrentStore.ts'
import { usePriceLevels } from '../usePriceLevels.ts'
import { isCashCustomer, type SaleCustomer } from './checkoutLine.ts'
import { CheckoutPanel } from './CheckoutPanel.tsx'
import { checkoutStartRefusal } from './checkoutStart.ts'
import { checkoutTotals } from './checkoutTotals.ts'
import { CompletionDialog } from './CompletionDialog.tsx'
import { CouponStep, type AppliedCoupon } from './CouponStep.tsx'
import { PaymentDialogs } from './PaymentDialogs.tsx'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import type { TerminalSettings } from './terminalModes.ts'
import { useSaleCompletion } from './useSaleCompletion.ts'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { ApprovalActionType } from '../../../shared/approvals/index.ts'
import { useAutomaticDiscountRuleRefresh, type AutomaticDiscountQuote } from '../discounts/index.ts'
import { offlineWindowMinutes } from '../outletSettings.ts'
import { DiscountKeypad } from '../panels/index.ts'
import { automaticDiscountStep, sameLines } from './automaticDiscountStep.ts'
import type { CheckoutLine } from './checkoutLine.ts'
import { couponPreview } from './couponPreview.ts'
import type { PendingCouponStore } from './postSale.ts'
import { approvalsInUse, authorizerOf, creditApproval, givesDiscounts, NoApprovals, watchlistApproval, type SaleApprovals } from './saleApprovals.ts'
import { useApprovalAsk } from './useApprovalAsk.tsx'
import { usePendingCouponUpkeep } from './usePendingCouponUpkeep.ts'
import { useNotifications } from '../../../shared/notifications/useNotifications.ts'
import { OfflineBanner } from './OfflineBanner.tsx'
import { useTillConnection } from './useTillConnection.ts'
import { useHidingHeader } from './useHidingHeader.ts'
import { useNarrowLayout } from './useNarrowLayout.ts'
import { useDraftPricing, useWholesalePricing } from './useWholesalePricing.ts'
import './pos.css'
import { meetsRule, RoleRules } from '../../../platform/auth/roles.ts'

// The catalogue and cart panels the terminal is drawn with.
export interface TerminalPanelsProps {
  settings: TerminalSettings
  cart: CartApi
  money: (amount: number) => string
  onCheckout: () => void
  // The pro-forma screen's wholesale pricing, switched by the profile switch or a recalled document.
  wholesalePricing: boolean
  onWholesalePricing: (on: boolean) => void
}

interface Props {
  settings: TerminalSettings
  Panels: (props: TerminalPanelsProps) => ReactNode
  pendingCoupons?: PendingCouponStore
  findSavedInvoice: SavedInvoiceFinder
}


// The sold quantities leave the cached catalogue once the sale is closed.
function subtractSold(products: SalesProduct[] | undefined, sold: ReadonlyMap<string, number>): SalesProduct[] | undefined {
  return products?.map((product) => {
    const quantity = sold.get(product.id)
    if (quantity === undefined) return product
    return { ...product, currentStock: Math.max(0, product.currentStock - quantity), totalStock: Math.max(0, product.totalStock - quantity) }
  })
}

export function SalesTerminal({ settings, Panels, pendingCoupons, findSavedInvoice }: Props) {
  const { config, currency, formatCurrency, getCurrencyInfo } = useSettings()
  const navigate = useNavigate()
  const { hasRole, user, isAdmin } = useAuth()
  const queryClient = useQueryClient()
  const store = useCurrentStore()
  const places = decimalPlacesOf(currency?.decimalPlaces)
  const tax = useMemo(() => ({ rate: Number(config.taxRate ?? 0) || 0, mode: Number(config.taxCalculationMode ?? 0) || 0, places }), [config, places])
  const { priceLevels } = usePriceLevels()
  const pricing = useWholesalePricing(settings)
  const screen = pricing.screen
  const rules = useMemo(() => cartRulesFrom(config, settings.checkStock, meetsRule(RoleRules.stockView, hasRole)), [config, settings.checkStock, hasRole])
  const cart = useCart(settings.cartStorageKey, { rules, levels: screen.allowPriceLevels ? priceLevels : [], tax, draft: pricing.draft })
  const draftPricing = useDraftPricing(cart, pricing)
  const money = (amount: number): string => formatCurrency(amount)

  const [checkoutOpen, setCheckoutOpen] = useState(false)
  const [payments, setPayments] = useState<PaymentEntry[]>([])
  const [paying, setPaying] = useState<PaymentType | null>(null)
  const [receiptFormat, setReceiptFormat] = useState<string>(storedReceiptFormat)
  const [coupon, setCoupon] = useState<AppliedCoupon | null>(null)
  const [askingCoupon, setAskingCoupon] = useState(false)
  const [saving, setSaving] = useState(false)
  const [agent, setAgent] = useState<SalesAgent | null>(null)
  const [waybill, setWaybill] = useState<WaybillChoice>(() => waybillFor(null))
  const [soldDelivery, setSoldDelivery] = useState<WaybillRecipient | null>(null)
  const agentsShown = config.enableSalesAgent === true && cart.recalled === null
  const sale = useSaleCompletion(pendingCoupons ?? null)
  const approval = useApprovalAsk()
  const [approvals, setApprovals] = useState<SaleApprovals>(NoApprovals)
  // The automatic discount of this checkout, over the cart lines it was quoted for.
  const [autoDiscount, setAutoDiscount] = useState<{ quote: AutomaticDiscountQuote; from: CheckoutLine[]; lines: CheckoutLine[] } | null>(null)
  const [discounting, setDiscounting] = useState(false)
  const starting = useRef(false)
  const rights = { hasRole, isAdmin: isAdmin() }
  useAutomaticDiscountRuleRefresh(config.autoApplyDiscounts === true && config.allowAutomaticDiscountOffline === true)
  usePendingCouponUpkeep(pendingCoupons ?? null, useNotifications().service)
  const connection = useTillConnection()
  const screenRoot = useRef<HTMLDivElement>(null)
  const headerHidden = useHidingHeader(screenRoot, useNarrowLayout())

  const customer: SaleCustomer | null = cart.customer
    ? { ...cart.customer, emailAddress: cart.customer.email, balance: cart.customer.balance ?? 0, creditLimit: cart.customer.creditLimit ?? 0 }
    : null
  const quoted = autoDiscount !== null && sameLines(autoDiscount.from, cart.pricedLines) ? autoDiscount : null
  const lines = quoted?.lines ?? cart.pricedLines
  const totals = checkoutTotals(lines, customer, tax, coupon?.coupon.value ?? 0, payments)

  // An emptied cart with no sale in flight ends its attempt.
  const endSaleAttempt = sale.startAgain
  useEffect(() => {
    if (cart.hydrated && cart.lines.length === 0 && !sale.submitting && sale.completion === null) endSaleAttempt(settings.cartStorageKey)
  }, [cart.hydrated, cart.lines.length, sale.submitting, sale.completion, endSaleAttempt, settings.cartStorageKey])

  const startCheckout = (): void => {
    const refusal = checkoutStartRefusal(
      lines,
      totals.finalTotal,
      { checkStock: settings.checkStock, allowNegative: rules.allowNegative, limitNegativeToTotalStock: rules.limitNegativeToTotalStock, seesCost: meetsRule(RoleRules.costView, hasRole) },
      money,
    )
    if (refusal !== null) {
      showToast(refusal, 'warning')
      return
    }
    if (settings.mode === 'save') {
      setSaving(true)
      return
    }
    if (starting.current) return
    starting.current = true
    void openCheckout().finally(() => {
      starting.current = false
    })
  }

  const openCheckout = async (): Promise<void> => {
    const from = cart.pricedLines
    const step = settings.allowPromos
      ? await automaticDiscountStep(from, {
          online: ConnectionMonitor.getStatus(),
          autoApplyDiscounts: config.autoApplyDiscounts === true,
          allowAutomaticDiscountOffline: config.allowAutomaticDiscountOffline === true,
          offlineWindowMinutes: offlineWindowMinutes(),
          tax,
        })
      : ({ kind: 'skipped' } as const)
    if (step.kind === 'refused') {
      showToast(step.message, 'error')
      return
    }
    setAutoDiscount(step.kind === 'quoted' ? { quote: step.quote, from, lines: step.lines } : null)
    if (step.kind === 'quoted' && step.message !== null) showToast(step.message, 'success')
    setPayments([])
    setCoupon(null)
    setWaybill(waybillFor(cart.customer))
    setApprovals((current) => ({ ...NoApprovals, discount: current.discount }))
    const watchlist = watchlistApproval(from, rights)
    if (watchlist === null) setCheckoutOpen(true)
    else
      approval.ask({
        actionType: ApprovalActionType.watchlistSale,
        payload: watchlist,
        onApproved: (result) => {
          setApprovals((current) => ({ ...current, watchlist: result }))
          setCheckoutOpen(true)
        },
      })
  }

  const applyCheckoutDiscount = (amount: number): void => {
    setDiscounting(false)
    const apply = (): void => {
      cart.applyTotalDiscount(amount, 'checkout')
      setPayments([])
    }
    if (givesDiscounts(rights)) apply()
    else
      approval.ask({
        actionType: ApprovalActionType.discount,
        payload: { amount, total: totals.finalTotal },
        onApproved: (result) => {
          setApprovals((current) => ({ ...current, discount: result }))
          apply()
        },
      })
  }

  const addPayment = (type: PaymentType, amount: number, fields: Partial<PaymentEntry> = {}): void => {
    const without = payments.filter((payment) => payment.type !== type)
    const owed = outstandingBalance(totals.finalTotal, totals.coupon, without, places)
    setPaying(null)
    const credit =
      type === 'credit'
        ? creditApproval(
            { customer: isCashCustomer(customer) ? null : customer, creditAmount: Math.min(amount, owed), outstandingAfter: Math.max(0, owed - amount), itemCount: lines.length, payments: without },
            config.authorizeCreditSales === true,
            rights,
          )
        : null
    if (credit !== null) {
      approval.ask({
        actionType: ApprovalActionType.creditSale,
        payload: credit,
        onApproved: (result) => {
          setApprovals((current) => ({ ...current, credit: result }))
          setPayments((current) => withPayment(current, type, amount, owed, fields, places))
        },
      })
      return
    }
    setPayments(withPayment(payments, type, amount, owed, fields, places))
    if (type === 'bank' || type === 'card') {
      const label = type === 'bank' ? 'Bank' : 'Card'
      showToast(`${label} payment of ${money(Math.min(amount, owed))} added successfully`, 'success')
    }
  }

  const openPayment = (type: PaymentType): void => {
    const refusal = paymentRefusal(type, totals.outstanding, isCashCustomer(customer) ? null : { balance: customer?.balance ?? 0, creditLimit: customer?.creditLimit ?? 0 })
    if (refusal !== null) showToast(refusal, 'warning')
    else setPaying(type)
  }

  const complete = async (): Promise<void> => {
    const inUse = approvalsInUse(approvals, { lines, payments })
    const deliveryInfo = config.enableWaybill === true ? deliveryInfoOf(waybill) : null
    const answer = await sale.complete({
      approvalSessions: [inUse.discount?.sessionId, coupon?.approval?.sessionId, inUse.watchlist?.sessionId, inUse.credit?.sessionId],
      cartKey: settings.cartStorageKey,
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
      receiptFormat,
      money,
    })
    if (answer.ok || answer.warning === true) {
      setSoldDelivery(deliveryInfo)
      setAgent(null)
      setCheckoutOpen(false)
      setPayments([])
      setCoupon(null)
      setAutoDiscount(null)
      setApprovals(NoApprovals)
    }
    if (!answer.ok && answer.message !== null) showToast(answer.message, answer.warning === true ? 'warning' : 'error')
  }

  const newSale = (): void => {
    const sold = new Map<string, number>()
    for (const line of cart.lines) sold.set(line.productKey ?? line.id, (sold.get(line.productKey ?? line.id) ?? 0) + line.quantity)
    queryClient.setQueriesData<SalesProduct[]>({ queryKey: productKeys.tills() }, (products) => subtractSold(products, sold))
    draftPricing.clearCart()
    setPayments([])
    setSoldDelivery(null)
    sale.close()
  }

  return (
    <div className="terminal" ref={screenRoot}>
      <header className={`terminal__header${headerHidden ? ' terminal__header--hidden' : ''}`}>
        <h1 className="terminal__title">{settings.pageTitle}</h1>
        <span className="terminal__store">
          {settings.salesLabel} <strong><bdi>{store?.description ?? store?.name ?? 'no store selected'}</bdi></strong>
        </span>
      </header>
      {connection.status !== null && <OfflineBanner status={connection.status} />}
      <Panels settings={screen} cart={cart} money={money} onCheckout={startCheckout} wholesalePricing={pricing.wholesale} onWholesalePricing={draftPricing.priceWholesale} />
      {checkoutOpen ? (
        <CheckoutPanel
          totals={totals}
          tax={tax}
          payments={payments}
          hasCustomer={!isCashCustomer(customer)}
          lineCount={lines.length}
          submitting={sale.submitting}
          receiptFormat={receiptFormat}
          money={money}
          onReceiptFormat={(format) => {
            const chosen = normalizeReceiptFormat(format)
            storeReceiptFormat(chosen)
            setReceiptFormat(chosen)
          }}
          onPayment={openPayment}
          couponCode={coupon?.coupon.code ?? null}
          onClearCoupon={() => {
            setCoupon(null)
          }}
          couponPreview={coupon !== null ? couponPreview(lines, coupon.coupon.value, tax) : null}
          lineDiscounted={lines.some((line) => (line.discountAmount ?? 0) > 0)}
          onDiscount={() => {
            setDiscounting(true)
          }}
          onRemoveDiscounts={cart.clearDiscounts}
          onCoupon={
            config.enableLoyalty === true && coupon === null
              ? () => {
                  setAskingCoupon(true)
                }
              : null
          }
          onRemovePayment={(type) => {
            setPayments((current) => current.filter((payment) => payment.type !== type))
          }}
          onComplete={() => void complete()}
          extras={
            <>
              <UnconfirmedNotice
                write={{ phase: sale.unconfirmed ? 'unconfirmed' : 'open', startAgain: () => { sale.startAgain(settings.cartStorageKey) } }}
                onRetry={() => void complete()}
              />
              {agentsShown ? <SalesAgentSelect value={agent} required={config.enforceSalesAgent === true} onChange={setAgent} /> : null}
              {config.enableWaybill === true ? <WaybillOption value={waybill} onChange={setWaybill} /> : null}
            </>
          }
          completeBlocked={config.enableWaybill === true && waybillDetailsMissing(waybill)}
          onClose={() => {
            setCheckoutOpen(false)
            setAutoDiscount(null)
          }}
        />
      ) : null}
      <DiscountKeypad
        open={discounting}
        label="Cart total"
        gross={lines.reduce((sum, line) => sum + (line.effectivePrice ?? line.sellingPrice ?? line.price) * line.quantity, 0)}
        onApply={({ discountAmount }) => {
          applyCheckoutDiscount(discountAmount)
        }}
        onClose={() => {
          setDiscounting(false)
        }}
      />
      {approval.dialog}
      {paying !== null ? (
        <PaymentDialogs
          open={paying}
          due={outstandingBalance(totals.finalTotal, totals.coupon, payments.filter((payment) => payment.type !== paying), places)}
          payments={payments}
          customer={customer}
          config={paymentConfigOf(config)}
          money={money}
          onAdd={addPayment}
          onClose={() => {
            setPaying(null)
          }}
        />
      ) : null}
      {askingCoupon ? (
        <CouponStep
          customerId={customer?.id ?? null}
          cartTotal={totals.finalTotal}
          decimalPlaces={places}
          money={money}
          mayApply={meetsRule(RoleRules.discounts, hasRole) || isAdmin()}
          onApplied={(applied) => {
            setCoupon(applied)
            setPayments([])
            setAskingCoupon(false)
          }}
          onClose={() => {
            setAskingCoupon(false)
          }}
        />
      ) : null}
      {saving && settings.invoiceType !== null ? (
        <SaveDocumentFlow
          kind={settings.invoiceType}
          lines={cart.pricedLines}
          customer={cart.customer}
          recalled={cart.recalled}
          pricing={{ allowPriceLevels: screen.allowPriceLevels, wholesale: screen.wholesaleMode, tax }}
          config={config}
          currency={{ code: getCurrencyInfo().code, locale: getCurrencyInfo().locale }}
          cashierName={[user?.firstName, user?.lastName].filter(Boolean).join(' ') || user?.username || 'Cashier'}
          money={money}
          onViewInvoice={
            settings.invoiceType === 'Proforma'
              ? async (saved) => {
                  const found = await findSavedInvoice(saved.code)
                  if ('failure' in found) return found.failure
                  navigate(found.path)
                  return true
                }
              : undefined
          }
          onBackToInvoices={
            settings.invoiceType === 'Proforma'
              ? () => {
                  navigate('/sales/fulfilment/invoices')
                  return true
                }
              : undefined
          }
          onClose={() => {
            setSaving(false)
          }}
          onDone={() => {
            draftPricing.clearCart()
            setSaving(false)
          }}
        />
      ) : null}
      {sale.completion !== null ? (
        <CompletionDialog completion={sale.completion} money={money} onNewSale={newSale}>
          {config.enableWaybill === true && soldDelivery !== null ? (
            <WaybillPrint
              receipt={sale.completion.receipt}
              recipient={soldDelivery}
              config={config}
              receiptFormat={receiptFormat}
              auto={sale.completion.receiptLoaded && receiptAction(config.defaultReceipt) === 'print'}
            />
          ) : null}
        </CompletionDialog>
      ) : null}
    </div>
  )
}
