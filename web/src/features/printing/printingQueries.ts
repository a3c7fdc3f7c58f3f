import { queryOptions } from '@tanstack/react-query'
import { OnDevice } from '../../platform/query/onDevice.ts'
import type { Certifications } from '../../shared/printing/certifications.ts'
import type { PrinterList } from '../../shared/printing/printerInventory.ts'
import { PrintJobHistory } from '../../shared/printing/printJobHistory.ts'
import { PrinterProfileService } from '../../shared/printing/printerProfileService.ts'
import { getReceiptPrintData, searchReceipts } from '../../shared/printing/receipts/receiptCalls.ts'
import { mapReceiptPrintData } from '../../shared/printing/receipts/receiptPrintData.ts'
import { PrinterValidationMatrix } from '../../shared/printing/validationMatrix.ts'
import { getWaybillRecipient } from '../../shared/printing/waybill/waybillCalls.ts'
import { printingKeys } from './queryKeys.ts'

// The query options of the printing area's reads; what lives on this device
// is read whatever the network says.
export const PrintingQueries = {
  // Everything the printer panel shows, read once together.
  panel: () =>
    queryOptions({
      queryKey: printingKeys.profiles(),
      queryFn: async () => {
        const [profiles, printers, certifications, jobs] = await Promise.all([
          PrinterProfileService.loadProfiles(),
          PrinterProfileService.listPrinters(),
          PrinterProfileService.loadCertifications(),
          PrintJobHistory.listJobs(),
        ])
        return { profiles, printers, certifications, jobs }
      },
      staleTime: Infinity,
      retry: 0,
      refetchOnWindowFocus: false,
      ...OnDevice,
    }),
  jobs: (enabled: boolean) => queryOptions({ queryKey: printingKeys.jobs(), queryFn: () => PrintJobHistory.listJobs(), enabled, retry: 0, ...OnDevice }),
  certifications: (enabled: boolean, initialData: Certifications | undefined) =>
    queryOptions({ queryKey: printingKeys.certifications(), queryFn: () => PrinterProfileService.loadCertifications(), enabled, initialData, ...OnDevice }),
  // Read again only when asked.
  printers: (initialData: PrinterList | undefined) =>
    queryOptions({ queryKey: printingKeys.printers(), queryFn: () => PrinterProfileService.listPrinters(), enabled: false, initialData, retry: 0, ...OnDevice }),
  validation: () => queryOptions({ queryKey: printingKeys.validation(), queryFn: () => PrinterValidationMatrix.loadResults(), retry: 0, ...OnDevice }),
  receipts: (query: string) => queryOptions({ queryKey: printingKeys.receipts(query), queryFn: ({ signal }) => searchReceipts(query, signal) }),
  // A receipt as the service keeps it, null while it has none.
  receipt: (receiptNo: string, currency: { code?: string; locale?: string }) =>
    queryOptions({
      queryKey: printingKeys.receipt(receiptNo),
      queryFn: async ({ signal }) => {
        const printData = await getReceiptPrintData(receiptNo, signal)
        return printData ? { receipt: mapReceiptPrintData(printData, currency), journalId: printData.journalId ?? 0 } : null
      },
    }),
  waybill: (receiptNo: string, enabled: boolean) => queryOptions({ queryKey: printingKeys.waybill(receiptNo), queryFn: ({ signal }) => getWaybillRecipient(receiptNo, signal), enabled }),
}
