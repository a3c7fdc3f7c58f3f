// A new price profile: which products it applies to, and how it prices them.
export const ProfileModes = [
  { mode: 0, label: 'All Products' },
  { mode: 1, label: 'Department', choices: 'departments' },
  { mode: 2, label: 'Category', choices: 'categories' },
  { mode: 3, label: 'Manufacturer', choices: 'manufacturers' },
  { mode: 4, label: 'Selected Products' },
] as const

export const ProfilePricingTypes = [
  { type: 0, label: 'Markup on Selling Price' },
  { type: 1, label: 'Markup on Cost Price' },
  { type: 2, label: 'Discount on Selling Price' },
] as const

export type ProfileMode = (typeof ProfileModes)[number]

export interface ProfileDraft {
  description: string
  mode: number
  // The department, category or manufacturer of modes 1 to 3, as chosen.
  entityId: string
  percent: number
  pricingType: number
}

export const NewProfileDraft: ProfileDraft = { description: '', mode: 0, entityId: '', percent: 0, pricingType: 0 }

export type ProfileProblems = Partial<Record<'description' | 'entityId', string>>

// The mode's own records to choose from, when it needs one.
export const modeOf = (mode: number): ProfileMode => ProfileModes.find((entry) => entry.mode === mode) ?? ProfileModes[0]

// 0 to 100 in steps of 0.01.
export const profilePercent = (value: number): number => (Number.isFinite(value) ? Math.min(100, Math.max(0, Math.round(value * 100) / 100)) : 0)

export function profileProblems(draft: ProfileDraft): ProfileProblems {
  const problems: ProfileProblems = {}
  if (draft.description.trim() === '') problems.description = 'Description is required'
  const mode = modeOf(draft.mode)
  if ('choices' in mode && !(Number(draft.entityId) > 0)) problems.entityId = `${mode.label} is required`
  return problems
}

export interface NewPriceProfile {
  description: string
  mode: number
  entityId: number | null
  percent: number
  pricingType: number
}

export const profileBody = (draft: ProfileDraft): NewPriceProfile => ({
  description: draft.description.trim(),
  mode: draft.mode,
  entityId: 'choices' in modeOf(draft.mode) ? Number(draft.entityId) : null,
  percent: profilePercent(draft.percent),
  pricingType: draft.pricingType,
})
