// A meal moves from order to packing, one step at a time.

export const MealStatuses = [
  { id: 0, name: 'Pending' },
  { id: 1, name: 'Preparing' },
  { id: 2, name: 'Done' },
  { id: 3, name: 'Served' },
  { id: 4, name: 'Packed' },
] as const

export const mealStatusName = (statusId: number): string => MealStatuses.find((status) => status.id === statusId)?.name ?? 'Unknown'

export interface MealStep {
  action: string
  next: number
  // Serving and packing name who did it; preparation records the signed-in user.
  staffLabel: 'Served by' | 'Packed by' | null
}

const Steps: Readonly<Record<number, MealStep>> = {
  0: { action: 'Start preparing', next: 1, staffLabel: null },
  1: { action: 'Complete preparation', next: 2, staffLabel: null },
  2: { action: 'Mark served', next: 3, staffLabel: 'Served by' },
  3: { action: 'Mark packed', next: 4, staffLabel: 'Packed by' },
}

export const mealStep = (statusId: number): MealStep | null => Steps[statusId] ?? null

export const StaffRequiredText = 'Select the staff member who performed this step. This can differ from the operator recording it.'

// The body of an advance, or the reason it may not go.
export function transitionOf(statusId: number, staffId: number | null): { body: { statusId: number; staffId?: number } } | { refusal: string } | null {
  const step = mealStep(statusId)
  if (step === null) return null
  if (step.staffLabel === null) return { body: { statusId: step.next } }
  return staffId === null ? { refusal: StaffRequiredText } : { body: { statusId: step.next, staffId } }
}

export const receiptText = (meal: { receiptNo: string; journalId: number }): string => (meal.receiptNo !== '' ? meal.receiptNo : meal.journalId > 0 ? String(meal.journalId) : '—')

export const orderedText = (enteredOn: string): string => enteredOn.replace('T', ' ').slice(0, 19)
