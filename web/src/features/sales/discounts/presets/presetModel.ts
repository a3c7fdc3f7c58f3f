import { z } from 'zod'
import { record } from '../../../../platform/api/memberNames.ts'
import { readReply } from '../../../../platform/api/readReply.ts'
import { DiscountModeNames, DiscountType, DiscountTypeNames } from '../automaticDiscount.ts'
import type { AutomaticDiscountPreset } from '../discountService.ts'

// The form keeps the numbers as typed; they become numbers when saved.
export interface PresetForm {
  id: number
  description: string
  discountMode: number
  discountType: number
  threshold: string
  minimumPrice: string
  discount: string
  active: boolean
}

export type PresetField = 'description' | 'threshold' | 'minimumPrice' | 'discount'

export const newPresetForm = (): PresetForm => ({
  id: 0,
  description: '',
  discountMode: 0,
  discountType: 0,
  threshold: '0',
  minimumPrice: '0',
  discount: '0',
  active: true,
})

export const formOf = (preset: AutomaticDiscountPreset): PresetForm => ({
  id: preset.id,
  description: preset.description,
  discountMode: preset.discountMode,
  discountType: preset.discountType,
  threshold: String(preset.threshold),
  minimumPrice: String(preset.minimumPrice),
  discount: String(preset.discount),
  active: preset.active,
})

const MaxDescription = 100
const Amount = /^\d+(\.\d{1,2})?$/

function amountProblem(text: string, label: string): string | null {
  const value = text.trim()
  if (value === '') return `${label} is required.`
  if (!Amount.test(value)) return `${label} must be a number of at least 0, in steps of 0.01.`
  return null
}

function discountProblem(form: PresetForm): string | null {
  const label = DiscountTypeNames[form.discountType] ?? 'Discount'
  const problem = amountProblem(form.discount, label)
  if (problem) return problem
  const value = Number(form.discount)
  if (value < 0.01) return `${label} must be at least 0.01.`
  if (form.discountType === DiscountType.percentage && value > 100) return 'Percentage cannot be more than 100.'
  return null
}

// What keeps the form from being saved, per field.
export function presetProblems(form: PresetForm): Partial<Record<PresetField, string>> {
  const description = form.description.trim()
  const problems: Partial<Record<PresetField, string | null>> = {
    description: description === '' ? 'Description is required.' : description.length > MaxDescription ? 'Description can be at most 100 characters.' : null,
    threshold: amountProblem(form.threshold, 'Threshold'),
    minimumPrice: amountProblem(form.minimumPrice, 'Minimum item price'),
    discount: discountProblem(form),
  }
  return Object.fromEntries(Object.entries(problems).filter(([, text]) => text))
}

export type PresetBody = Omit<AutomaticDiscountPreset, 'selected'>

export const presetBody = (form: PresetForm): PresetBody => ({
  id: form.id,
  description: form.description.trim(),
  discountMode: form.discountMode,
  discountType: form.discountType,
  threshold: Number(form.threshold),
  minimumPrice: Number(form.minimumPrice),
  discount: Number(form.discount),
  active: form.active,
})

export const presetSummary = (preset: AutomaticDiscountPreset): string =>
  `${DiscountModeNames[preset.discountMode] ?? String(preset.discountMode)} · ${DiscountTypeNames[preset.discountType] ?? String(preset.discountType)} ${String(preset.discount)} · threshold ${String(preset.threshold)} · minimum price ${String(preset.minimumPrice)}`

const Preset = record({
  id: z.coerce.number(),
  description: z.string().catch(''),
  discountMode: z.coerce.number().catch(0),
  discountType: z.coerce.number().catch(0),
  threshold: z.coerce.number().catch(0),
  minimumPrice: z.coerce.number().catch(0),
  discount: z.coerce.number().catch(0),
  active: z.boolean().catch(true),
  selected: z.boolean().catch(false),
}) satisfies z.ZodType<AutomaticDiscountPreset>

export const readPresets = (reply: unknown): AutomaticDiscountPreset[] => readReply(z.array(Preset), reply ?? [], 'Get Automatic Discounts')
