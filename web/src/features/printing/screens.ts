import type { ComponentType } from 'react'
import { PrinterPanelRoute, ReprintReceiptRoute } from './PrintingRoutes.tsx'

export interface ScreenDeclaration {
  path: string
  screen: ComponentType
}

// The printing area's screens. The printer panel moves into the settings page
// once that page exists; until then it has a route of its own.
export const PrintingScreens: readonly ScreenDeclaration[] = [
  { path: '/settings/printers', screen: PrinterPanelRoute },
  { path: '/sales/receipts/reprint', screen: ReprintReceiptRoute },
]
