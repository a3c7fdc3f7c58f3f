import { get_platform_kind, type PlatformKind } from '../../platform/runtime/runtime.ts'
import type { PrintFailureCode } from './printFailureCodes.ts'
import type { PrintProvider } from './printProviders.ts'

// What the screens call this machine's printing. The desktop program on Linux
// prints through the system's print system from its own web view; on Windows
// through Windows' own. The providers' ids and the host's failure texts stay
// as they are; only the words shown change.
export interface PrintingWords {
  printerField: string
  // The profile's printer when none is chosen.
  defaultPrinter: string
  useDefault: string
  inventoryDefault: string
  // One printer of the list, for "Found 2 …".
  listedPrinter: string
  readFailed: string
  accepted: string
  providers: Readonly<Record<PrintProvider, string>>
  actions: Readonly<Partial<Record<PrintFailureCode, string>>>
}

const Windows: PrintingWords = {
  printerField: 'Windows printer',
  defaultPrinter: 'Windows default',
  useDefault: 'Use Windows default',
  inventoryDefault: 'Windows default',
  listedPrinter: 'Windows printer',
  readFailed: 'Could not read Windows printers',
  accepted: 'Accepted by Windows',
  providers: { webview2: 'WebView2 (compatible default)', 'windows-gdi': 'Native Windows raster (GDI)', escpos: 'ESC/POS raw thermal' },
  actions: {},
}

const Linux: PrintingWords = {
  printerField: 'Printer',
  defaultPrinter: "The system's default printer",
  useDefault: "Use the system's default printer",
  inventoryDefault: 'System default',
  listedPrinter: 'printer',
  readFailed: "Could not read the system's printers",
  accepted: 'Accepted by the print system',
  providers: { webview2: 'Web view (compatible default)', 'windows-gdi': 'Raster image through the print system', escpos: 'ESC/POS raw thermal' },
  actions: {
    'outcome-unknown': 'Check the print queue and physical paper before trying again to avoid a duplicate print.',
    'printer-unavailable': 'Check printer power, connection, paper, and the print queue, then retry the original print action.',
    unsupported: 'Use the installed Quillmar program or the browser print dialog.',
    'render-host-failed': 'Quillmar can safely retry because the job failed before it reached the print system.',
    'spooler-failed': 'Check the print queue before retrying because submission could not be confirmed.',
  },
}

export const printingWords = (platform: PlatformKind = get_platform_kind()): PrintingWords => (platform === 'linux' ? Linux : Windows)
