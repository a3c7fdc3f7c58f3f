import { useQueryClient } from '@tanstack/react-query'
import { useEffect, useMemo, useState, type ReactNode } from 'react'
import { useNavigate } from 'react-router-dom'
import { showToast } from '../../../kit/toastStore.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { decimalPlacesOf } from '../../../shared/money/index.ts'
import { storedReceiptFormat, storeReceiptFormat, normalizeReceiptFormat, receiptAction } from '../../../shared/printing/receipts/receiptFormat.ts'
import { cartRulesFrom, useCart, type CartApi } from '../cart/index.ts'
import { SalesAgentSelect } from '../agents/SalesAgentSelect.tsx'
import type { SalesAgent } from '../agents/salesAgents.ts'
import { SaveDocumentFlow } from '../documents/SaveDocumentFlow.tsx'
import { deliveryInfoOf, waybillDetailsMissing, waybillFor, type WaybillChoice } from '../documents/waybill.ts'
import type { WaybillRecipient } from '../documents/waybillDocument.ts'
import { WaybillOption } from '../documents/WaybillOption.tsx'
import { WaybillPrint } from '../documents/WaybillPrint.tsx'
import { paymentConfigOf } from '../payments/paymentConfig.ts'
import { outstandingBalance } from '../../../shared/money/index.ts'
import { paymentRefusal, withPayment, type PaymentEntry, type PaymentType } from '../payments/paymentRules.ts'
import { productKeys } from '../queryKeys.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { getCurrentStore, getPriceProfile } from '../selections.ts'
import { usePriceLevels } from '../usePriceLevels.ts'
import { isCashCustomer, type SaleCustomer } from './checkoutLine.ts'
import { CheckoutPanel } from './CheckoutPanel.tsx'
import { checkoutStartRefusal } from './checkoutStart.ts'
import { checkoutTotals } from './checkoutTotals.ts'
import { CompletionDialog } from './CompletionDialog.tsx'
import { CouponStep, type AppliedCoupon } from './CouponStep.tsx'
import { PaymentDialogs } from './PaymentDialogs.tsx'
import { dropSaleAttempt } from './saleAttempt.ts'
import type { TerminalSettings } from './terminalModes.ts'
import { useSaleCompletion } from './useSaleCompletion.ts'
import { OfflineBanner } from './OfflineBanner.tsx'
import { useTillConnection } from './useTillConnection.ts'
import './pos.css'

// The catalogue and cart panels the terminal is drawn with.
export interface TerminalPanelsProps {
  settings: TerminalSettings
  cart: CartApi
  money: (amount: number) => string
  onCheckout: () => void
}

interface Props {
  settings: TerminalSettings
  Panels: (props: TerminalPanelsProps) => ReactNode
}

const SellerRoles = { seesCost: [187, 250] }

// The sold quantities leave the cached catalogue once the sale is closed.
function subtractSold(products: SalesProduct[] | undefined, sold: ReadonlyMap<string, number>): SalesProduct[] | undefined {
  return products?.map((product) => {
    const quantity = sold.get(product.id)
    if (quantity === undefined) return product
    return { ...product, currentStock: Math.max(0, product.currentStock - quantity), totalStock: Math.max(0, product.totalStock - quantity) }
  })
}

export function SalesTerminal({ settings, Panels }: Props) {
  const { config, currency, formatCurrency, getCurrencyInfo } = useSettings()
  const navigate = useNavigate()
  const { hasRole, user, isAdmin } = useAuth()
  const queryClient = useQueryClient()
  const places = decimalPlacesOf(currency?.decimalPlaces)
  const tax = useMemo(() => ({ rate: Number(config.taxRate ?? 0) || 0, mode: Number(config.taxCalculationMode ?? 0) || 0, places }), [config, places])
  const { priceLevels } = usePriceLevels()
  const rules = useMemo(() => cartRulesFrom(config, settings.checkStock, hasRole(12)), [config, settings.checkStock, hasRole])
  const cart = useCart(settings.cartStorageKey, { rules, levels: settings.allowPriceLevels ? priceLevels : [], tax })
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
  const sale = useSaleCompletion()
  const connection = useTillConnection()

  const customer: SaleCustomer | null = cart.customer
    ? { ...cart.customer, emailAddress: cart.customer.email, balance: cart.customer.balance ?? 0, creditLimit: cart.customer.creditLimit ?? 0 }
    : null
  const lines = cart.pricedLines
  const totals = checkoutTotals(lines, customer, tax, coupon?.coupon.value ?? 0, payments)

  // An emptied cart with no sale in flight ends its attempt.
  useEffect(() => {
    if (cart.hydrated && cart.lines.length === 0 && !sale.submitting && sale.completion === null) dropSaleAttempt(settings.cartStorageKey)
  }, [cart.hydrated, cart.lines.length, sale.submitting, sale.completion, settings.cartStorageKey])

  const startCheckout = (): void => {
    const refusal = checkoutStartRefusal(
      lines,
      { checkStock: settings.checkStock, allowNegative: rules.allowNegative, limitNegativeToTotalStock: rules.limitNegativeToTotalStock, seesCost: SellerRoles.seesCost.some(hasRole) },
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
    setPayments([])
    setCoupon(null)
    setWaybill(waybillFor(cart.customer))
    setCheckoutOpen(true)
  }

  const addPayment = (type: PaymentType, amount: number, fields: Partial<PaymentEntry> = {}): void => {
    const without = payments.filter((payment) => payment.type !== type)
    const owed = outstandingBalance(totals.finalTotal, totals.coupon, without, places)
    setPayments(withPayment(payments, type, amount, owed, fields, places))
    setPaying(null)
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
    const deliveryInfo = config.enableWaybill === true ? deliveryInfoOf(waybill) : null
    const answer = await sale.complete({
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
    }
    if (!answer.ok && answer.message !== null) showToast(answer.message, answer.warning === true ? 'warning' : 'error')
  }

  const newSale = (): void => {
    const sold = new Map<string, number>()
    for (const line of cart.lines) sold.set(line.productKey ?? line.id, (sold.get(line.productKey ?? line.id) ?? 0) + line.quantity)
    queryClient.setQueriesData<SalesProduct[]>({ queryKey: productKeys.list() }, (products) => subtractSold(products, sold))
    cart.clear()
    setPayments([])
    setSoldDelivery(null)
    sale.close()
  }

  const store = getCurrentStore()
  return (
    <div className="terminal">
      <header className="terminal__header">
        <h1 className="terminal__title">{settings.pageTitle}</h1>
        <span className="terminal__store">
          {settings.salesLabel} <strong>{store?.description ?? store?.name ?? 'no store selected'}</strong>
        </span>
      </header>
      {connection.status !== null && <OfflineBanner status={connection.status} />}
      <Panels settings={settings} cart={cart} money={money} onCheckout={startCheckout} />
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
              {agentsShown ? <SalesAgentSelect value={agent} required={config.enforceSalesAgent === true} onChange={setAgent} /> : null}
              {config.enableWaybill === true ? <WaybillOption value={waybill} onChange={setWaybill} /> : null}
            </>
          }
          completeBlocked={config.enableWaybill === true && waybillDetailsMissing(waybill)}
          onClose={() => {
            setCheckoutOpen(false)
          }}
        />
      ) : null}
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
          mayApply={hasRole(20) || isAdmin()}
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
          lines={lines}
          customer={cart.customer}
          recalled={cart.recalled}
          pricing={{ allowPriceLevels: settings.allowPriceLevels, wholesale: settings.wholesaleMode, tax }}
          config={config}
          currency={{ code: getCurrencyInfo().code, locale: getCurrencyInfo().locale }}
          cashierName={[user?.firstName, user?.lastName].filter(Boolean).join(' ') || user?.username || 'Cashier'}
          money={money}
          onViewInvoice={
            settings.invoiceType === 'Proforma'
              ? (saved) => {
                  if (saved.id === null) return false
                  navigate(`/sales/fulfilment/invoices/${encodeURIComponent(String(saved.id))}`)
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
            cart.clear()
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
