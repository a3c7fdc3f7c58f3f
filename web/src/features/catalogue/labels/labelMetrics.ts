import type { LabelField, LabelSettings, LabelSizeId, LabelType } from './labelSettings.ts'

export const LabelSizes: readonly { id: LabelSizeId; label: string; desc: string }[] = [
  { id: '72mm', label: 'Standard', desc: '72mm roll' },
  { id: '58mm', label: 'Narrow', desc: '58mm roll' },
  { id: 'custom', label: 'Custom', desc: 'Enter size' },
]

const clamp = (value: number, low: number, high: number): number => Math.min(high, Math.max(low, value))

const entered = (value: string | number): number | null => {
  if (typeof value === 'number') return Number.isFinite(value) ? value : null
  if (value.trim() === '') return null
  const number = Number(value)
  return Number.isFinite(number) ? number : null
}

// Width and height in mm; null when a custom width is not a positive number.
export function labelSize(settings: Pick<LabelSettings, 'sizeId' | 'customW' | 'customH'>): { width: number; height: number | null } | null {
  if (settings.sizeId === '72mm') return { width: 72, height: null }
  if (settings.sizeId === '58mm') return { width: 58, height: null }
  const typed = entered(settings.customW)
  if (typed !== null && typed <= 0) return null
  const width = typed === null ? 72 : clamp(typed, 20, 210)
  const height = entered(settings.customH)
  return { width, height: height === null || height <= 0 ? null : clamp(height, 10, 1000) }
}

// Copies per product, 1 to 100; 1 when not a number.
export const copiesOf = (quantity: string | number): number => {
  const number = entered(quantity)
  return number === null ? 1 : clamp(Math.trunc(number), 1, 100)
}

export interface LabelMetrics {
  paddingMm: number
  barWidth: number
  namePt: number
  pricePt: number
  storePt: number
  codePt: number
  barHeight: number
}

const integerOr = (value: string, otherwise: number): number => {
  const number = entered(value)
  return number === null ? otherwise : Math.trunc(number)
}

export function labelMetrics(type: LabelType, width: number, height: number | null, settings: Pick<LabelSettings, 'fontName' | 'fontPrice' | 'fontBiz' | 'fontBarH'>): LabelMetrics {
  const k = width / 72
  const automaticBar = type === 'shelf' ? Math.round(24 * k) : Math.round(70 * k)
  const barFromHeight = height === null ? automaticBar : height < 18 ? 0 : Math.min(automaticBar, Math.round(2 * height - 20))
  return {
    paddingMm: Math.max(1, Math.round(3 * k)),
    barWidth: Math.max(0.8, Math.round(1.5 * k * 10) / 10),
    namePt: integerOr(settings.fontName, Math.max(6, Math.round(10 * k))),
    pricePt: integerOr(settings.fontPrice, type === 'shelf' ? Math.max(16, Math.round(32 * k)) : Math.max(8, Math.round(12 * k))),
    storePt: integerOr(settings.fontBiz, Math.max(5, Math.round(7 * k))),
    codePt: Math.max(5, Math.round(7 * k)),
    barHeight: integerOr(settings.fontBarH, barFromHeight),
  }
}

// The space below a field: an entry ≥ 0 (capped at 50 mm), else 0 under the
// last printed field and the padding under the others.
export function gapBelow(entry: string, isLast: boolean, paddingMm: number): number {
  const number = entered(entry)
  if (number !== null && number >= 0) return Math.min(50, number)
  return isLast ? 0 : paddingMm
}

export const FieldNames: Readonly<Record<LabelField, string>> = { store: 'Store name', name: 'Product name', price: 'Price', barcode: 'Barcode & Code' }
