// Money of purchase lines in cents. The smallest increment is added before
// rounding so that 1.005, held as 1.00499…, still rounds up as written.

export const toCents = (value: number): number => Math.round((value + Number.EPSILON) * 100) / 100

export interface AmountLine {
  quantity: number
  unitCost: number
  lineTotal?: number | null
  percentDiscount?: number | null
}

// The typed total when there is one, else quantity × unit cost.
export const lineAmount = (line: AmountLine): number =>
  toCents(typeof line.lineTotal === 'number' && Number.isFinite(line.lineTotal) ? line.lineTotal : line.quantity * line.unitCost)

export interface PurchaseTotals {
  gross: number
  discount: number
  net: number
}

export function purchaseTotals(lines: readonly AmountLine[]): PurchaseTotals {
  const gross = lines.reduce((sum, line) => sum + lineAmount(line), 0)
  const discount = lines.reduce((sum, line) => sum + (lineAmount(line) * (line.percentDiscount ?? 0)) / 100, 0)
  return { gross, discount, net: gross - discount }
}
