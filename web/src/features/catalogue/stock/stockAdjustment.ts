// The arithmetic and the checks of a manual stock adjustment, apart from its dialog.

const round4 = (value: number): number => Math.round(value * 10_000) / 10_000

const numberOf = (typed: string): number | null => {
  if (typed.trim() === '') return null
  const value = Number(typed)
  return Number.isFinite(value) ? value : null
}

// Typing one of "Adjust By" and "Final Count" sets the other; an unreadable
// entry leaves the other empty.
export function finalCountOf(current: number, adjustBy: string): string {
  const value = numberOf(adjustBy)
  return value === null ? '' : String(round4(current + value))
}

export function adjustByOf(current: number, finalCount: string): string {
  const value = numberOf(finalCount)
  return value === null ? '' : String(round4(value - current))
}

export interface AdjustmentForm {
  storeId: number | null
  adjustBy: string
  typeId: number | null
  cost: string
}

// The first failed check, in the order the dialog states them, else null.
export function adjustmentProblem(form: AdjustmentForm): string | null {
  if (form.storeId === null) return 'Please select a store.'
  const adjustBy = numberOf(form.adjustBy)
  if (adjustBy === null || adjustBy === 0) return 'Adjust By must be a non-zero number.'
  if (form.typeId === null) return 'Please select an adjustment type.'
  const cost = numberOf(form.cost)
  if (cost === null || cost < 0) return 'Cost must be a valid non-negative number.'
  return null
}
