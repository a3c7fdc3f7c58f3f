import { keyFamily } from '../../platform/query/keyFamily.ts'

// One key family per sales resource.
export const salesKeys = {
  all: ['sales'] as const,
  priceProfiles: () => [...salesKeys.all, 'price-profiles'] as const,
  categories: () => [...salesKeys.all, 'categories'] as const,
  agents: (scope: string) => [...salesKeys.all, 'agents', scope] as const,
  priceLevels: () => [...salesKeys.all, 'price-levels'] as const,
  invoices: (typeId: number | null, search: string) => [...salesKeys.all, 'invoices', typeId, search] as const,
  invoice: (code: string, storeId: number | string) => [...salesKeys.all, 'invoice', code, storeId] as const,
  receipts: (q: string, dateFrom: string, dateTo: string) => [...salesKeys.all, 'receipts', q, dateFrom, dateTo] as const,
  receiptPrintData: (receiptNo: string) => [...salesKeys.all, 'receipt-print-data', receiptNo] as const,
  waybill: (receiptNo: string) => [...salesKeys.all, 'waybill', receiptNo] as const,
  layaways: (search: string) => [...salesKeys.all, 'layaways', search] as const,
  layaway: (id: number | string) => [...salesKeys.all, 'layaway', id] as const,
}


export const automaticDiscountPresetKeys = keyFamily('automatic-discount-presets')
