import { code128Svg } from '../../../shared/printing/barcodeSvg.ts'
import { escapeHtml } from '../../../shared/printing/escapeHtml.ts'
import { gapBelow, labelMetrics, type LabelMetrics } from './labelMetrics.ts'
import type { LabelField, LabelSettings, LabelType } from './labelSettings.ts'

export interface LabelContent {
  store: string
  name: string
  // The formatted price, null when it cannot be priced.
  price: string | null
  code: string
}

const included = (settings: LabelSettings, field: LabelField): boolean =>
  field === 'store' ? settings.includeStore : field === 'name' ? settings.includeName : field === 'price' ? settings.includePrice : settings.includeCode

// A code the barcode library cannot draw leaves the barcode out.
function drawnBarcode(code: string, metrics: LabelMetrics): string | null {
  try {
    return code128Svg(code, { width: metrics.barWidth, height: metrics.barHeight, margin: 0, displayValue: false })
  } catch {
    return null
  }
}

// The fields a label prints, in order: included and with content.
function printedFields(content: LabelContent, settings: LabelSettings, metrics: LabelMetrics): { field: LabelField; barcode?: string }[] {
  return settings.labelOrder.flatMap((field): { field: LabelField; barcode?: string }[] => {
    if (!included(settings, field)) return []
    if (field === 'store') return content.store.trim() === '' ? [] : [{ field }]
    if (field === 'name') return content.name.trim() === '' ? [] : [{ field }]
    if (field === 'price') return content.price === null || content.price === '' ? [] : [{ field }]
    if (content.code.trim() === '' || metrics.barHeight <= 0) return []
    const svg = drawnBarcode(content.code, metrics)
    return svg === null ? [] : [{ field, barcode: svg }]
  })
}

function slip(content: LabelContent, settings: LabelSettings, metrics: LabelMetrics): string {
  const fields = printedFields(content, settings, metrics)
  return fields
    .map(({ field, barcode }, index) => {
      const margin = `margin-bottom:${String(gapBelow(settings.gaps[field], index === fields.length - 1, metrics.paddingMm))}mm`
      if (field === 'store') return `<div class="biz" style="${margin}">${escapeHtml(content.store)}</div>`
      if (field === 'name') return `<div class="name" style="${margin}">${escapeHtml(content.name)}</div>`
      if (field === 'price') return `<div class="price" style="${margin}">${escapeHtml(content.price)}</div>`
      return `<div class="barcode" style="${margin}">${barcode ?? ''}<div class="code">${escapeHtml(content.code)}</div></div>`
    })
    .join('')
}

export interface LabelDocument {
  html: string
  labels: number
}

// One label per page, `copies` of each product.
export function labelDocument(contents: readonly LabelContent[], type: LabelType, settings: LabelSettings, width: number, height: number | null, copies: number): LabelDocument {
  const metrics = labelMetrics(type, width, height, settings)
  const page = height === null ? `${String(width)}mm auto` : `${String(width)}mm ${String(height)}mm`
  const slips = contents.flatMap((content) => Array.from({ length: copies }, () => `<div class="slip">${slip(content, settings, metrics)}</div>`))
  const style = [
    `@page { size: ${page}; margin: 0; }`,
    `@media print { @page { size: ${page}; margin: 0; } }`,
    '* { box-sizing: border-box; margin: 0; padding: 0; }',
    `body { font-family: Arial, Helvetica, sans-serif; color: #000; background: #fff; width: ${String(width)}mm; max-width: ${String(width)}mm; -webkit-print-color-adjust: exact; print-color-adjust: exact; }`,
    `.slip { width: 100%; padding: ${String(metrics.paddingMm)}mm; text-align: ${settings.labelAlign}; page-break-after: always; break-after: page; page-break-inside: avoid; break-inside: avoid; overflow: hidden;${height === null ? '' : ` height: ${String(height)}mm;`} }`,
    '.slip:last-child { page-break-after: auto; break-after: auto; }',
    `.name { font-size: ${String(metrics.namePt)}pt; font-weight: 800; text-transform: uppercase; line-height: 1.15; letter-spacing: 0.02em; overflow-wrap: anywhere; word-break: break-word; }`,
    '.barcode svg { display: inline-block; max-width: 100%; height: auto; }',
    `.code { font-family: 'Courier New', monospace; font-weight: bold; font-size: ${String(metrics.codePt)}pt; letter-spacing: 0.06em; margin-top: 1mm; }`,
    `.price { font-size: ${String(metrics.pricePt)}pt; font-weight: 900; font-variant-numeric: tabular-nums; letter-spacing: -0.02em; line-height: 1; }`,
    `.biz { font-size: ${String(metrics.storePt)}pt; font-weight: 800; text-transform: uppercase; letter-spacing: 0.1em; }`,
  ].join('\n')
  const html = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Product labels</title><style>${style}</style></head><body>${slips.join('')}</body></html>`
  return { html, labels: slips.length }
}
