import type { ReceiptLoyalty } from '../../../shared/printing/receipts/receiptData.ts'

// The loyalty lines of a sale the device keeps: the till reckons them from the
// outlet's point value, since no service has answered for the sale yet; none
// where nothing is earned.
export function queuedSaleLoyalty(
  config: Record<string, unknown>,
  customer: { id: number | string; loyaltyBalance?: number } | null,
  total: number,
): ReceiptLoyalty | null {
  const value = Number(config.loyaltyPointValue)
  if (config.enableLoyalty !== true || !(Number(customer?.id) > 0) || !(value > 0)) return null
  const earned = total / value
  if (!(earned > 0)) return null
  return {
    hasLoyalty: true,
    pointsEarned: earned,
    pointsBalance: (Number(customer?.loyaltyBalance) || 0) / value,
    pointsThreshold: (Number(config.loyaltyThreshold) || 0) / value,
    balanceSource: 'client',
  }
}
