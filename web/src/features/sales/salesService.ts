import { DeviceService } from '../../platform/storage/deviceService.ts'
import { clearProductCache, fetchProductsWithCurrentSettings } from './catalogueCache.ts'
import { fetchProducts } from './catalogueDownload.ts'
import { deleteInvoice, submitInvoice } from './invoices.ts'
import { LayawayClient } from '../../shared/layaways/layawayClient.ts'
import type { SaleDraft } from './saleDraft.ts'
import { DocumentSource } from '../../shared/layaways/documentSource.ts'
import {
  fetchCategories,
  fetchInvoiceByCode,
  fetchInvoiceList,
  fetchPriceProfiles,
  fetchSalesAgents,
  getReceiptPrintData,
  getWaybillPrintData,
  searchReceipts,
} from './salesReads.ts'
import {
  buildCustomerRequest,
  buildItemRequest,
  buildPaymentRequest,
  buildSalesRequest,
  getPaymentDescription,
  getPaymentModeId,
  requiresWatchlistAuthorization,
  type InvoiceDraft,
  type InvoiceKind,
} from './salesRequests.ts'
import * as selections from './selections.ts'
import { submitSale } from './submitSale.ts'

// The request of a sale from the terminal's current store and registered device.
async function salesRequestOf(sale: SaleDraft) {
  return buildSalesRequest(sale, { store: selections.getCurrentStore(), device: await DeviceService.getDeviceInfo() })
}

export interface LayawaySale {
  customer?: { id?: number | string | null; name?: string | null } | null
  items: readonly unknown[]
  amount: number
  layawayId?: number | null
  uniqueReference?: string | null
}

// The point of sale's client of the business service.
export const SalesService = {
  ...selections,

  fetchPriceProfiles,
  fetchCategories,
  fetchSalesAgents,
  fetchProducts,
  fetchInvoiceByCode,
  fetchInvoiceList,
  searchReceipts,
  getReceiptPrintData,
  getWaybillPrintData,

  buildSalesRequest: salesRequestOf,
  buildItemRequest,
  buildPaymentRequest,
  buildCustomerRequest,
  getPaymentModeId,
  getPaymentDescription,
  requiresWatchlistAuthorization,

  async submitSale(sale: SaleDraft) {
    return submitSale(await salesRequestOf(sale))
  },
  submitInvoice: (invoice: InvoiceDraft, kind: InvoiceKind, sending: { idempotencyKey: string; signal?: AbortSignal }) =>
    submitInvoice(invoice, kind, selections.getCurrentStore(), sending),
  deleteInvoice,
  saveLayaway: (sale: LayawaySale) =>
    LayawayClient.save(
      {
        customerName: sale.customer?.name ?? '',
        customerId: sale.customer?.id ?? 0,
        storeId: selections.getCurrentStore()?.id ?? 0,
        profileId: selections.getPriceProfile().id,
        amount: sale.amount,
        items: sale.items,
        layawayId: sale.layawayId ?? null,
        uniqueReference: sale.uniqueReference ?? null,
      },
      DocumentSource.Sales,
    ),
  fetchLayawayList: (search?: string | null) => LayawayClient.list(DocumentSource.Sales, search),
  fetchLayawayById: (id: number | string) => LayawayClient.getById(id),
  deleteLayaway: (id: number | string, signal?: AbortSignal) => LayawayClient.delete(id, signal),

  fetchProductsWithCurrentSettings,
  clearProductCache,
} as const
