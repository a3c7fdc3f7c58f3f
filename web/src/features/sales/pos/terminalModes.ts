// The five selling screens: one terminal, five settings.

export interface TerminalSettings {
  mode: 'checkout' | 'save'
  wholesaleMode: boolean
  labMode: boolean
  checkStock: boolean
  allowPriceLevels: boolean
  allowPromos: boolean
  invoiceType: 'PreSales' | 'Proforma' | null
  pageTitle: string
  salesLabel: string
  cartStorageKey: string
  wholesaleToggle: boolean
  showPriceProfileSelector: boolean
  showStoreSelector: boolean
}

const base = {
  mode: 'checkout',
  wholesaleMode: false,
  labMode: false,
  checkStock: true,
  allowPriceLevels: true,
  allowPromos: true,
  invoiceType: null,
  wholesaleToggle: false,
  showPriceProfileSelector: true,
  showStoreSelector: true,
} as const

export const TerminalScreens = {
  sales: { ...base, pageTitle: 'Sales', salesLabel: 'SELLING FROM', cartStorageKey: 'sales_cart_items', path: '/sales/sales/index' },
  wholesale: {
    ...base,
    wholesaleMode: true,
    allowPriceLevels: false,
    allowPromos: false,
    showPriceProfileSelector: false,
    pageTitle: 'Wholesale Sales',
    salesLabel: 'WHOLESALE FROM',
    cartStorageKey: 'wholesale_cart_items',
    path: '/sales/sales/wholesales',
  },
  presale: {
    ...base,
    mode: 'save',
    invoiceType: 'PreSales',
    pageTitle: 'Pre-Sale',
    salesLabel: 'PRE-SELL FROM',
    cartStorageKey: 'presale_cart_items',
    path: '/sales/sales/presales',
  },
  proforma: {
    ...base,
    mode: 'save',
    checkStock: false,
    allowPromos: false,
    invoiceType: 'Proforma',
    wholesaleToggle: true,
    pageTitle: 'Proforma Invoice',
    salesLabel: 'PROFORMA FROM',
    cartStorageKey: 'proforma_cart_items',
    path: '/sales/sales/generateinvoice',
  },
  selltest: {
    ...base,
    labMode: true,
    allowPromos: false,
    pageTitle: 'Sell Test',
    salesLabel: 'SELLING FROM',
    cartStorageKey: 'selltest_cart_items',
    path: '/sales/sales/labsales',
  },
} as const satisfies Record<string, TerminalSettings & { path: string }>

export type TerminalScreenName = keyof typeof TerminalScreens
