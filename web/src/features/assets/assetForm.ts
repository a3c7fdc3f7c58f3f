export type LifeUnit = 'years' | 'months' | 'days'
export const LifeUnitDays: Readonly<Record<LifeUnit, number>> = { years: 365, months: 30, days: 1 }
export const LifeUnits: readonly { value: LifeUnit; label: string }[] = [
  { value: 'years', label: 'Years' },
  { value: 'months', label: 'Months' },
  { value: 'days', label: 'Days' },
]
export const PaymentMethods = [
  { value: 0, label: 'Cash' },
  { value: 2, label: 'Cheque' },
  { value: 4, label: 'Bank transfer' },
] as const

export const usefulLifeDays = (life: number, unit: LifeUnit): number => Math.round(life * LifeUnitDays[unit])

export interface AssetForm {
  description: string
  tagNo: string
  categoryId: string
  supplierId: string
  purchaseDate: string
  startDate: string
  currentValue: string
  usefulLife: string
  usefulLifeUnit: LifeUnit
  scrapValue: string
  assetAccountId: string
  depreciationAccountId: string
  existing: boolean
  amountPaid: string
  paymentAccountId: string
  paymentModeId: string
  paymentDate: string
  paymentReference: string
}

const utcToday = (now = new Date()): string => now.toISOString().slice(0, 10)

export function newAssetForm(existing: boolean, now = new Date()): AssetForm {
  const today = utcToday(now)
  return {
    description: '',
    tagNo: '',
    categoryId: '',
    supplierId: '',
    purchaseDate: today,
    startDate: today,
    currentValue: '',
    usefulLife: '1',
    usefulLifeUnit: 'years',
    scrapValue: '0',
    assetAccountId: '',
    depreciationAccountId: '',
    existing,
    amountPaid: '0',
    paymentAccountId: '',
    paymentModeId: '0',
    paymentDate: today,
    paymentReference: '',
  }
}

// An asset read back for editing: its amount is the value, its schedule count the life in days.
export function formOfAsset(asset: Record<string, unknown>): AssetForm {
  const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')
  const day = (value: unknown): string => text(value).slice(0, 10)
  return {
    ...newAssetForm(asset.existing === true),
    description: text(asset.description),
    tagNo: text(asset.tagNo),
    categoryId: text(asset.categoryId),
    supplierId: text(asset.supplierId),
    purchaseDate: day(asset.purchaseDate),
    startDate: day(asset.startDate),
    currentValue: text(asset.amount),
    usefulLife: text(asset.scheduleCount),
    usefulLifeUnit: 'days',
    scrapValue: text(asset.scrapValue),
    assetAccountId: text(asset.assetAccountId),
    depreciationAccountId: text(asset.depreciationAccountId),
    amountPaid: text(asset.amountPaid) || '0',
    paymentAccountId: text(asset.paymentAccountId),
    paymentModeId: text(asset.paymentModeId) || '0',
    paymentDate: day(asset.paymentDate) || utcToday(),
    paymentReference: text(asset.paymentReference),
  }
}

export const RequiredText = 'Complete all required asset fields.'
export const ValuesText = 'Check the asset value, scrap value and useful life.'
export const FutureDateText = 'The purchase and payment dates cannot be after today.'

// A new purchase with something paid carries its payment.
const paysNow = (form: AssetForm): boolean => !form.existing && Number(form.amountPaid) > 0

// The form is sent without the browser's own checks, so every rule of its fields is checked here.
export function assetFormRefusal(form: AssetForm, now = new Date()): string | null {
  const required = [form.description.trim(), form.tagNo.trim(), form.categoryId, form.supplierId, form.assetAccountId, form.depreciationAccountId, form.purchaseDate, form.startDate]
  if (required.some((value) => value === '') || (paysNow(form) && form.paymentDate === '')) return RequiredText
  const value = Number(form.currentValue)
  const scrap = Number(form.scrapValue)
  const life = Number(form.usefulLife)
  const days = usefulLifeDays(life, form.usefulLifeUnit)
  if (!(value >= 0.01) || !(scrap >= 0) || scrap > value || !Number.isInteger(life) || life < 1 || !(days >= 1)) return ValuesText
  // Dates are YYYY-MM-DD, so their text order is their calendar order.
  const today = utcToday(now)
  if (form.purchaseDate > today || (paysNow(form) && form.paymentDate > today)) return FutureDateText
  return null
}

export function assetBody(form: AssetForm): Record<string, unknown> {
  const paid = Number(form.amountPaid) || 0
  const payment = paid > 0
  return {
    description: form.description.trim(),
    tagNo: form.tagNo.trim(),
    categoryId: Number(form.categoryId),
    supplierId: Number(form.supplierId),
    purchaseDate: form.purchaseDate,
    startDate: form.startDate,
    currentValue: Number(form.currentValue),
    usefulLifeDays: usefulLifeDays(Number(form.usefulLife), form.usefulLifeUnit),
    usefulLife: Number(form.usefulLife),
    usefulLifeUnit: form.usefulLifeUnit,
    scrapValue: Number(form.scrapValue),
    assetAccountId: Number(form.assetAccountId),
    depreciationAccountId: Number(form.depreciationAccountId),
    existing: form.existing,
    amountPaid: form.existing ? 0 : paid,
    paymentAccountId: payment && !form.existing ? Number(form.paymentAccountId) : null,
    paymentModeId: payment && !form.existing ? Number(form.paymentModeId) : null,
    paymentDate: payment && !form.existing ? form.paymentDate : null,
    paymentReference: payment && !form.existing ? form.paymentReference.trim() : null,
  }
}

export function approvedText(posted: unknown): string {
  const count = Number(posted)
  if (!Number.isFinite(count) || count <= 0) return 'Schedule approved.'
  return `Schedule approved; ${String(count)} due ${count === 1 ? 'entry' : 'entries'} posted.`
}
