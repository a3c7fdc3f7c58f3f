import { DefaultDecimalPlaces, fromMinorUnits, toMinorUnits } from './minorUnits.ts'

// What is still to pay: max(0, round(final total − coupon) − Σ round(payment)), in major units.
export function outstandingBalance(
  finalTotal: number,
  coupon: number,
  payments: readonly { amount: number }[],
  places: number = DefaultDecimalPlaces,
): number {
  const paid = payments.reduce((sum, payment) => sum + toMinorUnits(payment.amount, places), 0)
  return fromMinorUnits(Math.max(0, toMinorUnits(finalTotal - coupon, places) - paid), places)
}

// Cash handed over against what is outstanding: the part kept and the change.
export function cashTender(entered: number, outstanding: number, places: number = DefaultDecimalPlaces): { amount: number; change: number } {
  const given = toMinorUnits(entered, places)
  const kept = Math.max(0, Math.min(given, toMinorUnits(outstanding, places)))
  return { amount: fromMinorUnits(kept, places), change: fromMinorUnits(given - kept, places) }
}
