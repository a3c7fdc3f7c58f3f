import { z } from 'zod'
import { scalarText } from './catalogueValues.ts'

export type OutletFieldKind = 'text' | 'integer' | 'option' | 'departments' | 'receipt' | 'boolean'

export interface OutletField {
  key: string
  label: string
  kind: OutletFieldKind
  maxLength?: number
  min?: number
  max?: number
  options?: 'profiles' | 'promotions'
}

const text = (key: string, label: string, maxLength: number): OutletField => ({ key, label, kind: 'text', maxLength })
const flag = (key: string, label: string): OutletField => ({ key, label, kind: 'boolean' })

export const OutletFields: readonly OutletField[] = [
  text('companyName', 'Receipt company name', 50),
  text('address', 'Address', 250),
  text('phoneNo', 'Phone number', 50),
  text('emailAddress', 'Email address', 50),
  text('remarks', 'Remarks', 50),
  text('thankYouMessage', 'Thank-you message', 350),
  { key: 'timezone', label: 'Time zone', kind: 'integer', min: -12, max: 14 },
  { key: 'loyaltyProgram', label: 'Loyalty program / promotion', kind: 'option', options: 'promotions' },
  { key: 'defaultProfile', label: 'Default price profile', kind: 'option', options: 'profiles' },
  { key: 'defaultDepartments', label: 'Default departments', kind: 'departments' },
  { key: 'defaultReceipt', label: 'Receipt action', kind: 'receipt', min: 0, max: 2 },
  flag('printPresaleCode', 'Print presale code'),
  flag('displayCreditBalanceOnReceipt', 'Show credit balance'),
  flag('displayVerificationQrOnReceipt', 'Show receipt verification QR'),
  flag('enableWaybill', 'Enable waybill'),
  flag('enableReceiptSign', 'Enable receipt signature'),
  flag('printEvacuation', 'Print cashier balancing'),
  flag('showStoreOnReceipt', 'Show store on receipts'),
]

export const ReceiptActions: readonly { value: number; label: string }[] = [
  { value: 0, label: 'No receipt' },
  { value: 1, label: 'Print' },
  { value: 2, label: 'Preview' },
]

const Choice = z.looseObject({ id: z.union([z.number(), z.string()]), description: z.string().catch('') })
const Values = z.record(z.string(), z.unknown())

export const OutletSettingsReply = z.looseObject({
  defaults: Values.catch({}),
  overrides: Values.catch({}),
  options: z
    .looseObject({
      profiles: z.array(Choice).catch([]),
      promotions: z.array(Choice).catch([]),
      departments: z.array(Choice).catch([]),
    })
    .catch({ profiles: [], promotions: [], departments: [] }),
})
export type OutletSettings = z.output<typeof OutletSettingsReply>
export type OutletChoice = z.output<typeof Choice>

const idsOf = (value: unknown): string[] =>
  scalarText(value)
    .split(',')
    .map((part) => part.trim())
    .filter((part) => part !== '')

const isEmpty = (value: unknown): boolean => value === null || value === undefined || value === ''

// How the business default of a field reads beside the override.
export function businessDefaultText(field: OutletField, value: unknown, options: OutletSettings['options']): string {
  if (field.kind === 'boolean') return value === true ? 'On' : 'Off'
  if (field.kind === 'receipt') return ReceiptActions.find((action) => action.value === Number(value))?.label ?? (isEmpty(value) ? 'Empty' : scalarText(value))
  if (field.kind === 'option' || field.kind === 'departments') {
    const list = field.kind === 'departments' ? options.departments : options[field.options ?? 'profiles']
    const chosen = idsOf(value)
      .map((id) => list.find((choice) => String(choice.id) === id)?.description)
      .filter((description) => description !== undefined)
    return chosen.length === 0 ? 'None' : chosen.join(', ')
  }
  return isEmpty(value) ? 'Empty' : scalarText(value)
}

// Unticking "Use business default" starts the override from the business value.
export function overrideStart(field: OutletField, businessValue: unknown): unknown {
  if (!isEmpty(businessValue)) return businessValue
  if (field.kind === 'boolean') return false
  if (field.kind === 'text' || field.kind === 'departments') return ''
  return 0
}

export const departmentIds = idsOf
