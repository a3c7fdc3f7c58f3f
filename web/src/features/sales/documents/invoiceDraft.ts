import { computeLineTax } from '../../../shared/money/index.ts'
import { isComboLine, type CartLine, type RecalledDocument } from '../cart/index.ts'
import type { InvoiceDraft } from '../salesRequests.ts'

// The cart saved as a pre-sale or pro-forma invoice.

export interface InvoicePricing {
  // Quantity levels count only where the screen allows them and it is not wholesale.
  allowPriceLevels: boolean
  wholesale: boolean
  tax: { rate: number; mode: number }
}

const round4 = (value: number): number => Math.round(value * 10_000) / 10_000

// A recalled price wins, then the level price, then the selling price.
export function invoicePriceOf(line: CartLine, pricing: InvoicePricing): number {
  if (line.recalledPrice !== null && line.recalledPrice !== undefined) return line.recalledPrice
  if (pricing.allowPriceLevels && !pricing.wholesale && line.effectivePrice !== undefined) return line.effectivePrice
  return line.sellingPrice || line.price
}

export interface InvoiceParts {
  // The lines with their effective prices.
  lines: readonly CartLine[]
  customer: { id: number | string; name: string; isTaxExempt?: boolean } | null
  // A name typed for the cash customer; blank keeps the cash customer.
  customerName: string
  recalled: RecalledDocument | null
}

export function invoiceDraftOf(parts: InvoiceParts, pricing: InvoicePricing): InvoiceDraft {
  const named = parts.customer !== null && String(parts.customer.id) !== '0'
  const typed = parts.customerName.trim()
  const editing = parts.recalled !== null && parts.recalled.invoiceId > 0
  return {
    customer: named ? { id: parts.customer?.id, name: parts.customer?.name } : typed === '' ? null : { id: 0, name: typed },
    items: parts.lines.map((line) => {
      const price = invoicePriceOf(line, pricing)
      const discount = line.discountAmount ?? 0
      const gross = price * line.quantity
      const netUnit = Math.max(0, price - discount / (line.quantity || 1))
      const taxable = line.taxable === true && parts.customer?.isTaxExempt !== true
      return {
        id: line.id,
        itemId: isComboLine(line) ? 0 : (line.itemId ?? line.id),
        type: line.type,
        isCombo: isComboLine(line),
        quantity: line.quantity,
        price,
        percentDiscount: gross > 0 ? round4((discount / gross) * 100) : 0,
        tax: computeLineTax(netUnit, line.quantity, taxable, pricing.tax.rate, pricing.tax.mode).tax,
        priceAdjusted: line.priceAdjusted === true,
        wholesaleId: line.wholesaleId ?? null,
        existingId: editing ? (line.existingId ?? 0) : 0,
        name: line.name,
        description: line.description,
      }
    }),
    storeId: editing ? numberOrNull(parts.recalled?.storeId) : null,
    existingId: editing ? (parts.recalled?.invoiceId ?? 0) : 0,
    taxMode: pricing.tax.mode,
  }
}

function numberOrNull(value: unknown): number | null {
  const number = Number(value)
  return value === null || value === undefined || value === '' || !Number.isFinite(number) ? null : number
}

// The save dialog's total: selling prices.
export const reviewTotalOf = (lines: readonly CartLine[]): number => lines.reduce((sum, line) => sum + (line.sellingPrice || line.price) * line.quantity, 0)

// The saved dialog's total: effective prices, raw prices on the wholesale screen.
export const savedTotalOf = (lines: readonly CartLine[], wholesale: boolean): number =>
  lines.reduce((sum, line) => sum + (wholesale ? line.price : (line.effectivePrice ?? line.price)) * line.quantity, 0)
