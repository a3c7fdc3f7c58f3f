import { lazyArea, shownInside } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { SettingsPanelDeclaration } from '../../platform/settings/settingsSection.ts'
import type { SavedInvoiceFinder } from './documents/SaveDocumentFlow.tsx'
import type { CustomerSource } from './pos/customerSource.ts'
import type { TillTools } from './pos/tillTools.ts'
import { TerminalScreens, type TerminalScreenName } from './pos/terminalModes.ts'

const till = lazyArea(() => import('./tillArea.ts'))
const presets = lazyArea(() => import('./presetsArea.ts'))

// The presets the checkout's automatic discount chooses from, a panel of the settings page's Loyalty section.
export const automaticDiscountSettingsPanel: SettingsPanelDeclaration = {
  id: 'automatic-discount-presets',
  section: 'Loyalty',
  audience: 'administrators',
  content: shownInside(presets((module) => module.AutomaticDiscountPanel)),
}

// Fulfilment's Edit, Reprint and Recall into POS on the selling side.
export const SalesInvoiceHandOff = shownInside(till((area) => area.SalesInvoiceHandOff))

// The five selling screens; the application hands in where customers come
// from, where a saved pro-forma opens and the tools of other areas the menu opens.
export function salesScreens(customers: CustomerSource, findSavedInvoice: SavedInvoiceFinder, tools: TillTools): ScreenDeclaration[] {
  const Terminal = till(({ SalesTerminal, terminalPanels }) => {
    const Panels = terminalPanels(customers, tools)
    return function SellingScreen({ name }: { name: TerminalScreenName }) {
      const settings = TerminalScreens[name]
      return <SalesTerminal key={settings.cartStorageKey} settings={settings} Panels={Panels} pendingCoupons={customers.pendingCoupons} findSavedInvoice={findSavedInvoice} />
    }
  })
  return (['sales', 'wholesale', 'presale', 'proforma', 'selltest'] as const).map((name) => ({
    path: TerminalScreens[name].path,
    screen: function SellingRoute() {
      return <Terminal name={name} />
    },
  }))
}
