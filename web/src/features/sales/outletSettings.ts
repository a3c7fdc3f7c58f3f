import { is_native_shell } from '../../platform/runtime/runtime.ts'
import type { SettingsDocument } from '../../platform/settings/settingsCatalog.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import type { PaymentType } from '../../shared/payments/paymentRules.ts'

// The outlet's settings as last loaded for the current business and outlet.
export function outletSettings(): SettingsDocument | null {
  return SettingsService.getCachedSettings()
}

export function outletConfig(): Record<string, unknown> {
  return outletSettings()?.config ?? {}
}

const DefaultOfflineWindowMinutes = 60
const NativeWindowLimit = 480
const BrowserWindowLimit = 10_080

// How long cached catalogue data may stand in for the service: the installed
// application's window in a native shell, the browser's window elsewhere.
export function offlineWindowMinutes(document: SettingsDocument | null = outletSettings()): number {
  const native = is_native_shell()
  const value = native ? document?.offlineSales?.installedAppDurationMinutes : document?.offlineSales?.validationWindowMinutes
  const limit = native ? NativeWindowLimit : BrowserWindowLimit
  return typeof value === 'number' && Number.isInteger(value) && value >= 1 && value <= limit ? value : DefaultOfflineWindowMinutes
}

// Whether the automatic discount may be worked out from the rule taken while
// online: the service names the first switch `applyAutoDiscount`.
export function automaticDiscountOffline(config: Record<string, unknown> = outletConfig()): boolean {
  return config.applyAutoDiscount === true && config.allowAutomaticDiscountOffline === true
}

// The outlet's highest discount in percent of a line's or the cart's gross;
// 100 when the outlet sets none.
export function maxDiscountPercent(config: Record<string, unknown> = outletConfig()): number {
  const value = config.maxDiscountPercent
  const percent = typeof value === 'string' && value.trim() !== '' ? Number(value) : value
  return typeof percent === 'number' && Number.isFinite(percent) && percent >= 0 && percent < 100 ? percent : 100
}

// The payment modes the outlet takes at the till (its setting lists 1 cash,
// 2 card, 3 bank transfer); every mode when it lists none. Credit is the
// customer's account and stays with the customer's own limits.
const TillPaymentModes: ReadonlyMap<string, PaymentType> = new Map([['1', 'cash'], ['2', 'card'], ['3', 'bank']])

export function offeredPaymentTypes(config: Record<string, unknown> = outletConfig()): ReadonlySet<PaymentType> {
  const modes = config.salesPaymentModes
  const listed = (typeof modes === 'string' || typeof modes === 'number' ? String(modes) : '')
    .split(',')
    .map((mode) => TillPaymentModes.get(mode.trim()))
    .filter((type): type is PaymentType => type !== undefined)
  return new Set<PaymentType>(listed.length === 0 ? ['cash', 'card', 'bank', 'credit'] : [...listed, 'credit'])
}
