import type { Certifications } from '../../shared/printing/certifications.ts'
import { PrintJobHistory } from '../../shared/printing/printJobHistory.ts'
import type { PrintProfileSet } from '../../shared/printing/printProfile.ts'
import type { PrinterList } from '../../shared/printing/printerInventory.ts'
import { PrinterProfileService } from '../../shared/printing/printerProfileService.ts'
import { PrinterValidationMatrix } from '../../shared/printing/validationMatrix.ts'

// Saves the printer diagnostics document of the profiles as edited.
export async function downloadPrinterDiagnostics(profiles: PrintProfileSet, certifications: Certifications, inventory: PrinterList | null): Promise<void> {
  const [jobs, results] = await Promise.all([PrintJobHistory.listJobs(), PrinterValidationMatrix.loadResults()])
  const document = PrinterProfileService.buildDiagnostics(profiles, certifications, inventory, jobs, PrinterValidationMatrix.buildDiagnostics(profiles, results))
  const blob = new Blob([JSON.stringify(document, null, 2)], { type: 'application/json' })
  const url = URL.createObjectURL(blob)
  const link = window.document.createElement('a')
  link.href = url
  link.download = `quillmar-printer-diagnostics-${new Date().toISOString().replace(/:/g, '-')}.json`
  link.click()
  URL.revokeObjectURL(url)
}
