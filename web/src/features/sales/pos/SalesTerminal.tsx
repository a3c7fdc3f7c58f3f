import { useQueryClient } from '@tanstack/react-query'
import { useCallback, useMemo, useRef, useState, type ReactNode } from 'react'
import { useSteadyCallback } from '../../../kit/useSteadyCallback.ts'
import { meetsRule, RoleRules } from '../../../platform/auth/roles.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { decimalPlacesOf } from '../../../shared/money/index.ts'
import { storedReceiptFormat, receiptAction } from '../../../shared/printing/receipts/receiptFormat.ts'
import { productKeys } from '../../../shared/products/keys.ts'
import { useNotifications } from '../../../shared/notifications/useNotifications.ts'
import { cartRulesFrom, useCart, type CartApi } from '../cart/index.ts'
import type { SavedInvoiceFinder } from '../documents/SaveDocumentFlow.tsx'
import { WaybillPrint } from '../documents/WaybillPrint.tsx'
import { useAutomaticDiscountRuleRefresh } from '../discounts/index.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { automaticDiscountOffline } from '../outletSettings.ts'
import { useCurrentStore } from '../useCurrentStore.ts'
import { usePriceLevels } from '../usePriceLevels.ts'
import { CompletionPanel } from './CompletionPanel.tsx'
import { OfflineBanner } from './OfflineBanner.tsx'
import { afterSold } from './soldStock.ts'
import type { PendingCouponStore } from './postSale.ts'
import { TerminalCheckout } from './TerminalCheckout.tsx'
import { TerminalSave } from './TerminalSave.tsx'
import type { TerminalSettings } from './terminalModes.ts'
import { useHidingHeader } from './useHidingHeader.ts'
import { useNarrowLayout } from './useNarrowLayout.ts'
import { usePendingCouponUpkeep } from './usePendingCouponUpkeep.ts'
import { useLiveUpdates } from './useLiveUpdates.ts'
import { useTerminalCheckout } from './useTerminalCheckout.ts'
import { useTillConnection } from './useTillConnection.ts'
import { useDraftPricing, useWholesalePricing } from './useWholesalePricing.ts'
import './pos.css'

// The catalogue and cart panels the terminal is drawn with.
export interface TerminalPanelsProps {
  settings: TerminalSettings
  cart: CartApi
  money: (amount: number) => string
  onCheckout: () => void
  // Why the last "Checkout" did not open the checkout, shown beside it.
  checkoutRefusal: string | null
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


export function SalesTerminal({ settings, Panels, pendingCoupons, findSavedInvoice }: Props) {
  const { config, currency, formatCurrency } = useSettings()
  const { hasRole } = useAuth()
  const queryClient = useQueryClient()
  const store = useCurrentStore()
  const places = decimalPlacesOf(currency?.decimalPlaces)
  const tax = useMemo(() => ({ rate: Number(config.taxRate ?? 0) || 0, mode: Number(config.taxCalculationMode ?? 0) || 0, places }), [config, places])
  const { priceLevels } = usePriceLevels()
  const pricing = useWholesalePricing(settings)
  const screen = pricing.screen
  const rules = useMemo(() => cartRulesFrom(config, settings.checkStock, meetsRule(RoleRules.stockView, hasRole)), [config, settings.checkStock, hasRole])
  const levels = useMemo(() => (screen.allowPriceLevels ? priceLevels : []), [screen.allowPriceLevels, priceLevels])
  const cart = useCart(settings.cartStorageKey, { rules, levels, tax, draft: pricing.draft })
  const draftPricing = useDraftPricing(cart, pricing)
  const money = useCallback((amount: number): string => formatCurrency(amount), [formatCurrency])
  const [receiptFormat, setReceiptFormat] = useState<string>(storedReceiptFormat)
  const checkout = useTerminalCheckout({ settings, cart, config, rules, tax, money, receiptFormat, pendingCoupons: pendingCoupons ?? null, live: useLiveUpdates() })
  const { session, sale } = checkout
  useAutomaticDiscountRuleRefresh(automaticDiscountOffline(config))
  usePendingCouponUpkeep(pendingCoupons ?? null, useNotifications().service)
  const connection = useTillConnection()
  const screenRoot = useRef<HTMLDivElement>(null)
  const headerHidden = useHidingHeader(screenRoot, useNarrowLayout())
  const startCheckout = useSteadyCallback(checkout.startCheckout)
  const priceWholesale = useSteadyCallback(draftPricing.priceWholesale)
  const refusal = session.blocked?.at === 'checkout' ? session.blocked.message : null
  // The catalogue and the cart are drawn again only when what they show
  // changed, not for each step of the checkout or the completion over them.
  const panels = useMemo(
    () => <Panels settings={screen} cart={cart} money={money} onCheckout={startCheckout} checkoutRefusal={refusal} wholesalePricing={pricing.wholesale} onWholesalePricing={priceWholesale} />,
    [Panels, screen, cart, money, startCheckout, refusal, pricing.wholesale, priceWholesale],
  )

  const newSale = (): void => {
    queryClient.setQueriesData<SalesProduct[]>({ queryKey: productKeys.tills() }, (products) => afterSold(products, cart.lines))
    draftPricing.clearCart()
    checkout.closeSale()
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
      {panels}
      <TerminalCheckout
        checkout={checkout}
        config={config}
        tax={tax}
        agentsShown={config.enableSalesAgent === true && cart.recalled === null}
        onClearDiscounts={cart.clearDiscounts}
        receiptFormat={receiptFormat}
        onReceiptFormat={setReceiptFormat}
        money={money}
        completed={
          sale.completion === null
            ? null
            : {
                onNewSale: newSale,
                panel: (
                  <CompletionPanel completion={sale.completion} money={money}>
                    {config.enableWaybill === true && session.soldDelivery !== null ? (
                      <WaybillPrint
                        receipt={sale.completion.receipt}
                        recipient={session.soldDelivery}
                        config={config}
                        receiptFormat={receiptFormat}
                        auto={sale.completion.receiptStatus === 'loaded' && receiptAction(config.defaultReceipt) === 'print'}
                      />
                    ) : null}
                  </CompletionPanel>
                ),
              }
        }
      />
      {checkout.approvalDialog}
      {session.phase === 'saving' && settings.invoiceType !== null ? (
        <TerminalSave
          settings={screen}
          kind={settings.invoiceType}
          cart={cart}
          tax={tax}
          money={money}
          findSavedInvoice={findSavedInvoice}
          onClose={() => {
            checkout.dispatch({ type: 'saveEnded' })
          }}
          onDone={() => {
            draftPricing.clearCart()
            checkout.dispatch({ type: 'saveEnded' })
          }}
        />
      ) : null}
    </div>
  )
}
