import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { SalesTerminal } from './pos/SalesTerminal.tsx'
import type { SavedInvoiceFinder } from './documents/SaveDocumentFlow.tsx'
import type { CustomerSource } from './pos/customerSource.ts'
import { terminalPanels } from './pos/TerminalPanels.tsx'
import type { TillTools } from './pos/tillTools.ts'
import { TerminalScreens, type TerminalScreenName } from './pos/terminalModes.ts'

const terminalAt = (name: TerminalScreenName, Panels: ReturnType<typeof terminalPanels>, customers: CustomerSource, findSavedInvoice: SavedInvoiceFinder): ScreenDeclaration => {
  const { path, ...settings } = TerminalScreens[name]
  return {
    path,
    screen: function SellingScreen() {
      return <SalesTerminal key={settings.cartStorageKey} settings={settings} Panels={Panels} pendingCoupons={customers.pendingCoupons} findSavedInvoice={findSavedInvoice} />
    },
  }
}

// The five selling screens; the application hands in where customers come
// from, where a saved pro-forma opens and the tools of other areas the menu opens.
export function salesScreens(customers: CustomerSource, findSavedInvoice: SavedInvoiceFinder, tools: TillTools): ScreenDeclaration[] {
  const Panels = terminalPanels(customers, tools)
  return (['sales', 'wholesale', 'presale', 'proforma', 'selltest'] as const).map((name) => terminalAt(name, Panels, customers, findSavedInvoice))
}
