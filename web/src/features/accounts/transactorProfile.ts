import type { TransactorAccount } from '../../shared/transactorAccounts/index.ts'

export type ProfileKind = 'customer' | 'supplier'

export interface ProfileValues {
  firstName: string
  lastName: string
  fullName: string
  rep: string
  code: string
  address: string
  mobileNo: string
  emailAddress: string
  birthday: string
  creditLimit: string
  daysLimit: string
  exemptTax: boolean
  taxNumber: string
  priceProfileId: string
  tagItemIds: number[]
}

export function profileValues(account: TransactorAccount | null, tagItemIds: number[] = []): ProfileValues {
  return {
    firstName: account?.firstName || account?.fullName || '',
    lastName: account?.lastName ?? '',
    fullName: account?.fullName ?? '',
    rep: account?.supplierRepresentative ?? '',
    code: account?.customerCode ?? '',
    address: account?.address ?? '',
    mobileNo: account?.mobileNo ?? '',
    emailAddress: account?.emailAddress ?? '',
    birthday: account?.birthday.slice(0, 10) ?? '',
    creditLimit: String(account?.creditLimit ?? 0),
    daysLimit: String(account?.creditDays ?? 0),
    exemptTax: account?.exemptTax ?? false,
    taxNumber: account?.taxNumber ?? '',
    priceProfileId: account?.priceProfileId ? String(account.priceProfileId) : '',
    tagItemIds,
  }
}

// The epoch milliseconds and a random 16-bit number.
export const generatedCode = (now = Date.now(), random = Math.random()): string => `${String(now)}${String(Math.floor(random * 65_536))}`

const notNegative = (text: string): boolean => text.trim() === '' || (Number.isFinite(Number(text)) && Number(text) >= 0)

// The first thing that stops a save, or null.
export function profileProblem(kind: ProfileKind, values: ProfileValues): string | null {
  if (kind === 'supplier') return values.fullName.trim() === '' ? 'Supplier name is required.' : null
  if (values.firstName.trim() === '') return 'First name is required.'
  if (values.address.trim() === '') return 'Address is required.'
  if (values.mobileNo.trim() === '') return 'Mobile number is required.'
  if (!notNegative(values.creditLimit)) return 'Credit limit cannot be negative.'
  if (!notNegative(values.daysLimit)) return 'Validity (days) cannot be negative.'
  return null
}

const textOrNull = (text: string): string | null => (text.trim() === '' ? null : text.trim())

export function customerBody(id: number | null, values: ProfileValues) {
  return {
    id,
    firstName: values.firstName.trim(),
    lastName: values.lastName.trim(),
    code: values.code.trim(),
    address: values.address.trim(),
    mobileNo: values.mobileNo.trim(),
    emailAddress: values.emailAddress.trim(),
    birthday: textOrNull(values.birthday),
    creditLimit: Number(values.creditLimit) || 0,
    daysLimit: Number(values.daysLimit) || 0,
    exemptTax: values.exemptTax,
    taxNumber: values.taxNumber.trim(),
    priceProfileId: values.priceProfileId === '' ? null : Number(values.priceProfileId),
    tagItemIds: values.tagItemIds,
  }
}

// Choosing items of one tag replaces that tag's items and keeps the others'.
export function withTagItems(chosen: readonly number[], tagItems: readonly number[], picked: readonly number[]): number[] {
  return [...chosen.filter((item) => !tagItems.includes(item)), ...picked]
}
