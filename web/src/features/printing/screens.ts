import type { ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PrinterPanelRoute, ReprintReceiptRoute } from './PrintingRoutes.tsx'

// The printing area's screens. The printer panel moves into the settings page
// once that page exists; until then it has a route of its own.
export const PrintingScreens: readonly ScreenDeclaration[] = [
  { path: '/settings/printers', screen: PrinterPanelRoute },
  { path: '/sales/receipts/reprint', screen: ReprintReceiptRoute },
]
