import { renderA4Receipt } from './a4Receipt.ts'
import type { ReceiptData } from './receiptData.ts'
import { normalizeReceiptFormat } from './receiptFormat.ts'
import type { DocumentRenderer } from './receiptService.ts'
import { normalizeReceiptSettings } from './receiptSettings.ts'
import { renderThermalReceipt } from './thermalReceipt.ts'

export type ReceiptRenderer = DocumentRenderer<ReceiptData>

export const renderSaleReceipt: ReceiptRenderer = (data, format) => {
  const settings = normalizeReceiptSettings(data.receiptSettings)
  const normalized = normalizeReceiptFormat(format)
  return normalized === 'standard' ? renderA4Receipt(data, settings) : renderThermalReceipt(data, normalized, settings)
}
