import { labelPrintSettingsKey, LocalStorageKey } from '../../../platform/storage/storageKeys.ts'
import { readJson, writeJson } from '../storedChoice.ts'

export type LabelType = 'shelf' | 'product'
export type LabelField = 'store' | 'name' | 'price' | 'barcode'
export type LabelAlign = 'left' | 'center' | 'right'
export type LabelSizeId = '72mm' | '58mm' | 'custom'

export interface LabelSettings {
  priceField: string
  includeName: boolean
  includeCode: boolean
  includeStore: boolean
  includePrice: boolean
  sizeId: LabelSizeId
  customW: string
  customH: string
  quantity: string | number
  gaps: Record<LabelField, string>
  fontName: string
  fontPrice: string
  fontBiz: string
  fontBarH: string
  labelOrder: LabelField[]
  labelAlign: LabelAlign
  printerPurpose: 'label' | 'receipt'
}

export const LabelTypes: readonly { id: LabelType; label: string; hint: string }[] = [
  { id: 'shelf', label: 'Shelf Label', hint: 'Price is largest' },
  { id: 'product', label: 'Product Label', hint: 'Barcode is largest' },
]

export const DefaultOrder: readonly LabelField[] = ['store', 'name', 'price', 'barcode']

export const defaultLabelSettings = (): LabelSettings => ({
  priceField: 'retail',
  includeName: true,
  includeCode: true,
  includeStore: true,
  includePrice: true,
  sizeId: '72mm',
  customW: '',
  customH: '',
  quantity: 1,
  gaps: { store: '', name: '', price: '', barcode: '' },
  fontName: '',
  fontPrice: '',
  fontBiz: '',
  fontBarH: '',
  labelOrder: [...DefaultOrder],
  labelAlign: 'left',
  printerPurpose: 'label',
})

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value)

// The stored settings merged over the defaults; unreadable JSON gives the defaults.
export function mergeLabelSettings(stored: unknown): LabelSettings {
  const defaults = defaultLabelSettings()
  if (!isRecord(stored)) return defaults
  const merged = { ...defaults, ...stored } as Record<string, unknown>
  const order = Array.isArray(stored.labelOrder) ? stored.labelOrder.filter((field): field is LabelField => DefaultOrder.includes(field as LabelField)) : []
  return {
    ...defaults,
    priceField: typeof merged.priceField === 'string' ? merged.priceField : defaults.priceField,
    includeName: merged.includeName !== false,
    includeCode: merged.includeCode !== false,
    includeStore: merged.includeStore !== false,
    includePrice: merged.includePrice !== false,
    sizeId: merged.sizeId === '58mm' || merged.sizeId === 'custom' ? merged.sizeId : '72mm',
    customW: typeof merged.customW === 'string' || typeof merged.customW === 'number' ? String(merged.customW) : '',
    customH: typeof merged.customH === 'string' || typeof merged.customH === 'number' ? String(merged.customH) : '',
    quantity: typeof merged.quantity === 'string' || typeof merged.quantity === 'number' ? merged.quantity : 1,
    gaps: { ...defaults.gaps, ...(isRecord(stored.gaps) ? Object.fromEntries(Object.entries(stored.gaps).map(([key, value]) => [key, typeof value === 'string' || typeof value === 'number' ? String(value) : ''])) : {}) },
    fontName: typeof merged.fontName === 'string' ? merged.fontName : '',
    fontPrice: typeof merged.fontPrice === 'string' ? merged.fontPrice : '',
    fontBiz: typeof merged.fontBiz === 'string' ? merged.fontBiz : '',
    fontBarH: typeof merged.fontBarH === 'string' ? merged.fontBarH : '',
    labelOrder: order.length === DefaultOrder.length ? order : [...DefaultOrder],
    labelAlign: merged.labelAlign === 'center' || merged.labelAlign === 'right' ? merged.labelAlign : 'left',
    printerPurpose: merged.printerPurpose === 'receipt' ? 'receipt' : 'label',
  }
}

export const readLabelType = (): LabelType => (localStorageText(LocalStorageKey.labelPrintType) === 'product' ? 'product' : 'shelf')

function localStorageText(key: string): string | null {
  try {
    return localStorage.getItem(key)
  } catch {
    return null
  }
}

export const writeLabelType = (type: LabelType): void => {
  try {
    localStorage.setItem(LocalStorageKey.labelPrintType, type)
  } catch {
    // Only not remembered.
  }
}

export const readLabelSettings = (type: LabelType): LabelSettings => mergeLabelSettings(readJson(labelPrintSettingsKey(type)))
export const writeLabelSettings = (type: LabelType, settings: LabelSettings): void => {
  writeJson(labelPrintSettingsKey(type), settings)
}
