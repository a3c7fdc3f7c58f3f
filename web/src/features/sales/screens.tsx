import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { SalesTerminal } from './pos/SalesTerminal.tsx'
import { TerminalPanels } from './pos/TerminalPanels.tsx'
import { TerminalScreens, type TerminalScreenName } from './pos/terminalModes.ts'

const terminalAt = (name: TerminalScreenName): ScreenDeclaration => {
  const { path, ...settings } = TerminalScreens[name]
  return {
    path,
    screen: function SellingScreen() {
      return <SalesTerminal key={settings.cartStorageKey} settings={settings} Panels={TerminalPanels} />
    },
  }
}

// The five selling screens.
export const salesScreens: readonly ScreenDeclaration[] = (['sales', 'wholesale', 'presale', 'proforma', 'selltest'] as const).map(terminalAt)
