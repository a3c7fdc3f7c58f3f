import { keyFamily } from '../../platform/query/keyFamily.ts'

// One key family per sales resource.
const sales = keyFamily('sales')
export const salesKeys = {
  all: sales.all,
  priceProfiles: () => sales.list('price-profiles'),
  categories: () => sales.list('categories'),
  agents: (scope: string) => sales.list({ agents: scope }),
  priceLevels: () => sales.list('price-levels'),
}
export const savedInvoiceKeys = keyFamily('saved-invoices')
export const layawayKeys = keyFamily('layaways')

export const automaticDiscountPresetKeys = keyFamily('automatic-discount-presets')
