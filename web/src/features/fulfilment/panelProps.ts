import type { FulfilmentInvoice } from './fulfilmentReaders.ts'
import type { FulfilmentStep } from './useFulfilmentInvoice.ts'
import type { useSheetPrint } from './useSheetPrint.ts'

// What a working panel of the invoice view is given.
export interface PanelProps {
  invoice: FulfilmentInvoice
  busy: boolean
  generation: number
  run: (step: FulfilmentStep, afterSuccess?: () => void) => void
  sheets: ReturnType<typeof useSheetPrint>
}
