import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'
import { PrinterPanelSection, ReprintReceiptRoute } from './PrintingRoutes.tsx'

export const PrintingScreens: readonly ScreenDeclaration[] = [{ path: '/sales/receipts/reprint', screen: ReprintReceiptRoute }]

// The device's printers, a section of the settings page.
export const printerSettingsSection: SettingsSectionDeclaration = {
  id: 'printers',
  label: 'Printers',
  audience: 'everyone',
  content: PrinterPanelSection,
}
