export const TaxMode = { NO_TAX: 0, INCLUSIVE: 1, EXCLUSIVE: 2 } as const
export type TaxMode = (typeof TaxMode)[keyof typeof TaxMode]

export interface LineTax {
  tax: number
  subtotal: number
  total: number
}

// Tax of one line of q units at price p, the rate r in percent.
export function computeLineTax(price: number, quantity: number, taxable: boolean, rate: number, mode: number): LineTax {
  const gross = price * quantity
  if (!taxable || mode === TaxMode.NO_TAX || !(rate > 0)) return { tax: 0, subtotal: gross, total: gross }
  if (mode === TaxMode.INCLUSIVE) {
    const tax = (gross * rate) / (100 + rate)
    return { tax, subtotal: gross - tax, total: gross }
  }
  const tax = (gross * rate) / 100
  return { tax, subtotal: gross, total: gross + tax }
}
