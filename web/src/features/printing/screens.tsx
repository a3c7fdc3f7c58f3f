import { lazyArea, shownInside } from '../../platform/routing/lazyArea.ts'
import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'

const printing = lazyArea(() => import('./printingArea.ts'))
const ReprintReceiptRoute = printing((area) => area.ReprintReceiptRoute)

// The reprint dialog, which the selling screens open from their menu too.
export const ReprintReceipt = shownInside(printing((area) => area.ReprintReceipt))

export const PrintingScreens: readonly ScreenDeclaration[] = [{ path: '/sales/receipts/reprint', screen: ReprintReceiptRoute }]

// The device's printers, a section of the settings page.
export const printerSettingsSection: SettingsSectionDeclaration = {
  id: 'printers',
  label: 'Printers',
  audience: 'everyone',
  content: shownInside(printing((area) => area.PrinterPanelSection)),
}
