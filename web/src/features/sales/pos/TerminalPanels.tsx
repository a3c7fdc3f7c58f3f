import { useEffect, useMemo, useState } from 'react'
import { meetsRule, RoleRules } from '../../../platform/auth/roles.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { BusinessContext, identityHeaders } from '../../../platform/api/requestIdentity.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { getNextPriceTier, cartRulesFrom, type SalesMenuEntry } from '../cart/index.ts'
import { TillDocuments, type TillDocumentDialog } from '../documents/TillDocuments.tsx'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import { useLayawaySave } from '../documents/useLayawaySave.ts'
import { CartPanel, CustomerPicker, PriceProfileSwitch, StoreSelectorModal } from '../panels/index.ts'
import { maxDiscountPercent } from '../outletSettings.ts'
import { setCurrentStore } from '../selections.ts'
import { useCurrentStore } from '../useCurrentStore.ts'
import { useProfileSwitch } from './useProfileSwitch.ts'
import { usePriceLevels } from '../usePriceLevels.ts'
import { useSalesCatalogue } from '../useSalesCatalogue.ts'
import type { CustomerSource } from './customerSource.ts'
import { CartPlace } from './CartPlace.tsx'
import { SalesMenu } from './SalesMenu.tsx'
import { TillCatalogue } from './TillCatalogue.tsx'
import type { TillTools } from './tillTools.ts'
import type { TerminalPanelsProps } from './SalesTerminal.tsx'

const outletIdOf = (headers: Record<string, string>): string | null => ('OutletId' in headers ? headers.OutletId : null)

// The catalogue and the cart side by side (on a narrow screen the cart in a
// drawer), with the customer and store pickers.
export function terminalPanels(customers: CustomerSource, tools: TillTools) {
  return function TerminalPanels({ settings, cart, onCheckout, checkoutRefusal, wholesalePricing, onWholesalePricing }: TerminalPanelsProps) {
    const { config, getCurrencyInfo } = useSettings()
    const { hasRole, isAdmin } = useAuth()
    const { priceLevels } = usePriceLevels()
    const store = useCurrentStore()
    const [choosingStore, setChoosingStore] = useState(store === null)
    const [choosingCustomer, setChoosingCustomer] = useState(false)
    const catalogue = useSalesCatalogue({ store, labMode: settings.labMode, wholesaleMode: settings.wholesaleMode })
    const { products, refetch: reloadCatalogue } = catalogue
    const profileSwitch = useProfileSwitch(cart, catalogue, wholesalePricing, onWholesalePricing)
    const [documents, setDocuments] = useState<TillDocumentDialog>(null)
    const layaway = useLayawaySave(cart)
    const currency = getCurrencyInfo()
    // The menu entries of the till's own pickers and documents.
    const menuActions: Partial<Record<SalesMenuEntry, () => void>> = {
      selectCustomer: () => { setChoosingCustomer(true) },
      switchPriceProfile: profileSwitch.show,
      switchStore: () => { setChoosingStore(true) },
      enterPresaleCode: () => { setDocuments('recallInvoice') },
      selectInvoice: () => { setDocuments('selectInvoice') },
    }
    useEffect(() => {
      const onKey = (event: KeyboardEvent): void => {
        if (event.key === 'F9') {
          event.preventDefault()
          setDocuments('recallInvoice')
        }
      }
      window.addEventListener('keydown', onKey)
      return () => { window.removeEventListener('keydown', onKey) }
    }, [])
    const rules = useMemo(() => cartRulesFrom(config, settings.checkStock, meetsRule(RoleRules.stockView, hasRole)), [config, settings.checkStock, hasRole])
    const levels = settings.allowPriceLevels ? priceLevels : []
    return (
      <div className="terminal__body">
        <TillCatalogue
          products={products}
          cart={cart}
          rules={rules}
          showImages={config.showProductImages !== false}
          menu={
            <SalesMenu
              showPriceProfileSelector={settings.showPriceProfileSelector}
              actions={menuActions}
              mayOpenRefunds={meetsRule(RoleRules.salesRefunds, hasRole)}
              loadCustomers={customers.loadCustomers}
              reloadCatalogue={reloadCatalogue}
              tools={tools}
            />
          }
        />
        <CartPlace itemCount={cart.itemCount}>
          {(closeDrawer) => (
          <CartPanel
            lines={cart.pricedLines}
            customer={cart.customer}
            recalled={cart.recalled}
            terminalMode={settings.mode}
            total={cart.totals.finalTotal}
            nextTier={(line) => getNextPriceTier(line, levels)}
            canAdjustPrice={meetsRule(RoleRules.priceAdjustment, hasRole) && config.enableSalesPriceAdjustment === true}
            canDiscount={meetsRule(RoleRules.discounts, hasRole) || isAdmin()}
            maxDiscountPercent={maxDiscountPercent(config)}
            seesCost={meetsRule(RoleRules.costView, hasRole)}
            onSetQuantity={(line, quantity, options) => {
              if (quantity <= 0) cart.remove(line.id)
              else cart.setQuantity(line.id, quantity, options)
            }}
            onRemove={(line) => {
              cart.remove(line.id)
            }}
            onAdjustPrice={(line, price) => {
              cart.adjustPrice(line.id, price)
            }}
            onLineDiscount={(line, amount) => {
              cart.setLineDiscount(line.id, amount)
            }}
            onTotalDiscount={(amount) => {
              cart.applyTotalDiscount(amount)
            }}
            onClearDiscounts={cart.clearDiscounts}
            onClearCart={cart.clear}
            onAddToLayaway={layaway.add}
            notice={<UnconfirmedNotice write={layaway.write} onRetry={layaway.retry} />}
            onRetrieveLayaway={() => {
              setDocuments('layaways')
            }}
            onSelectCustomer={() => {
              setChoosingCustomer(true)
            }}
            onClearCustomer={() => {
              cart.setCustomer(null)
            }}
            onStartNew={cart.clearRecalled}
            checkoutRefusal={checkoutRefusal}
            onCheckout={() => {
              closeDrawer()
              onCheckout()
            }}
          />
          )}
        </CartPlace>
        <TillDocuments
          open={documents}
          onClose={() => {
            setDocuments(null)
          }}
          cart={cart}
          catalogue={products}
          screen={{ mode: settings.mode, wholesaleScreen: settings.wholesaleMode, invoiceType: settings.invoiceType, checkStock: settings.checkStock }}
          onDocumentPricing={settings.wholesaleToggle ? profileSwitch.documentPricing : undefined}
          storeId={store?.id ?? null}
          rules={rules}
          config={config}
          currency={{ code: currency.code, locale: currency.locale }}
        />
        <PriceProfileSwitch
          open={profileSwitch.open}
          onClose={profileSwitch.close}
          current={profileSwitch.current}
          allowWholesale={settings.wholesaleToggle}
          cartHasLines={cart.lines.length > 0}
          mayApplyFreely={config.authorizeProfileChange !== true || isAdmin() || meetsRule(RoleRules.priceProfileSwitch, hasRole)}
          onApply={profileSwitch.apply}
        />
        <StoreSelectorModal
          open={choosingStore}
          onClose={() => {
            setChoosingStore(false)
          }}
          onSelect={(chosen) => {
            setCurrentStore(chosen)
            setChoosingStore(false)
          }}
          current={store}
          outlet={{ id: outletIdOf(identityHeaders(true)), names: [BusinessContext.getCurrentOutletName()] }}
          isAdmin={isAdmin()}
        />
        <CustomerPicker
          open={choosingCustomer}
          onClose={() => {
            setChoosingCustomer(false)
          }}
          onSelect={(customer) => {
            cart.setCustomer(customer)
            setChoosingCustomer(false)
          }}
          loadCustomers={customers.loadCustomers}
          createCustomer={customers.createCustomer}
        />
      </div>
    )
  }
}
