import { is_native_shell } from '../runtime/runtime.ts'
import type { SettingsDocument } from './settingsCatalog.ts'

export interface CurrencyInfo {
  code: string
  symbol: string
  name: string
  locale: string
}

export const Currencies: readonly CurrencyInfo[] = [
  { code: 'NGN', symbol: '₦', name: 'Nigerian Naira', locale: 'en-NG' },
  { code: 'USD', symbol: '$', name: 'US Dollar', locale: 'en-US' },
  { code: 'EUR', symbol: '€', name: 'Euro', locale: 'en-EU' },
  { code: 'GBP', symbol: '£', name: 'British Pound', locale: 'en-GB' },
]

export function currencyOf(document: SettingsDocument | null): CurrencyInfo {
  const code = document?.currency?.code ?? 'NGN'
  return Currencies.find((currency) => currency.code === code) ?? Currencies[0]
}

export interface FormatOptions {
  showSymbol?: boolean
  showCode?: boolean
  minimumFractionDigits?: number
  maximumFractionDigits?: number
}

// Building a number format costs far more than using one, and the till
// formats every price of every line and tile on each render: one format per
// currency, locale and digits, kept for the page's life.
const moneyFormats = new Map<string, Intl.NumberFormat>()

function moneyFormat(currency: CurrencyInfo, minimum: number, maximum: number): Intl.NumberFormat {
  const key = `${currency.locale}|${currency.code}|${String(minimum)}|${String(maximum)}`
  let format = moneyFormats.get(key)
  if (format === undefined) {
    format = new Intl.NumberFormat(currency.locale, { style: 'currency', currency: currency.code, minimumFractionDigits: minimum, maximumFractionDigits: maximum })
    moneyFormats.set(key, format)
  }
  return format
}

export function formatCurrency(document: SettingsDocument | null, amount: number, options: FormatOptions = {}): string {
  // An unreadable amount shows as the dash, never as "₦NaN".
  if (!Number.isFinite(amount)) return '—'
  const { showSymbol = true, showCode = false } = options
  const currency = currencyOf(document)
  const places = document?.currency?.decimalPlaces
  const digits = typeof places === 'number' ? places : 2
  const minimum = options.minimumFractionDigits ?? digits
  const maximum = options.maximumFractionDigits ?? Math.max(digits, minimum)
  const code = showCode ? ` ${currency.code}` : ''
  try {
    const text = moneyFormat(currency, minimum, maximum).format(amount)
    return `${showSymbol ? text : text.replace(currency.symbol, '').replace('NGN', '').trim()}${code}`
  } catch {
    return `${showSymbol ? currency.symbol : ''}${amount.toFixed(minimum)}${code}`
  }
}

const either = (value: unknown, fallback: unknown): unknown => value ?? fallback

export function deriveSettings(document: SettingsDocument | null): Record<string, unknown> {
  const config = document?.config ?? {}
  const offline = document?.offlineSales
  return {
    currency: document?.currency?.code ?? 'NGN',
    language: 'en',
    timezone: 'Africa/Lagos',
    dateFormat: 'dd/MM/yyyy',
    timeFormat: '24h',
    theme: 'light',
    storeName: either(config.companyName, ''),
    storeAddress: either(config.address, ''),
    storePhone: either(config.phoneNo, ''),
    storeEmail: either(config.emailAddress, ''),
    storeWebsite: either(config.website, ''),
    taxRate: either(config.taxRate, 0),
    taxCalculationMode: either(config.taxCalculationMode, 0),
    itemsPerPage: 50,
    defaultView: 'grid',
    showProductImages: true,
    showStockLevels: true,
    hideSalesQuantity: config.hideSalesQuantity === true,
    allowNegativeStock: either(config.allowNegative, false),
    requireCustomerForSale: either(config.enforceCustomer, false),
    autoApplyDiscounts: either(config.applyAutoDiscount, false),
    allowAutomaticDiscountOffline: config.allowAutomaticDiscountOffline === true,
    enableSalesInBrowser: either(config.enableSalesInBrowser, true),
    enableWaybill: config.enableWaybill === true,
    offlineSalesMode: either(config.offlineSalesMode, 1),
    offlineSalesValidationWindowMinutes: is_native_shell()
      ? either(offline?.installedAppDurationMinutes, 60)
      : either(offline?.validationWindowMinutes, null),
    enableAsyncSales: config.enableAsyncMode === true,
    allowCreditInAsyncSales: either(config.allowCreditInAsyncSales, true),
    allowLoyaltyRedemptionInAsyncSales: either(config.allowLoyaltyRedemptionInAsyncSales, true),
    asyncSalesRetryFrequencySeconds: either(config.asyncSalesRetryFrequencySeconds, null),
    enableLoyalty: either(config.enableLoyalty, false),
    loyaltyPointValue: either(config.loyaltyPointValue, 0),
    loyaltyThreshold: either(config.loyaltyThreshold, 0),
  }
}
