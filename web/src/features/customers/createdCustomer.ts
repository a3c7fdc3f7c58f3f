import type { Customer } from './customerRecord.ts'

export interface CustomerForm {
  code?: string
  firstName: string
  lastName?: string
  address?: string
  mobileNo?: string
  emailAddress?: string
  birthday?: string | null
  creditLimit?: number
  daysLimit?: number
  exemptTax?: boolean
  priceProfileId?: number | null
}

export function createRequestBody(form: CustomerForm): Record<string, unknown> {
  return {
    code: form.code ?? '',
    firstName: form.firstName,
    lastName: form.lastName ?? '',
    address: form.address,
    mobileNo: form.mobileNo,
    emailAddress: form.emailAddress ?? '',
    birthday: form.birthday ?? null,
    creditLimit: form.creditLimit ?? 0,
    daysLimit: form.daysLimit ?? 0,
    exemptTax: form.exemptTax ?? false,
    priceProfileId: form.priceProfileId ?? null,
  }
}

function amount(value: unknown): number {
  const number = Number(value)
  return Number.isFinite(number) ? number : 0
}

function text(value: unknown): string {
  return typeof value === 'string' ? value : ''
}

export function createdCustomer(record: Record<string, unknown>): Customer {
  const firstName = text(record.firstName)
  const lastName = text(record.lastName)
  const fullName = `${firstName} ${lastName}`.trim()
  const balance = amount(record.balance)
  const creditLimit = amount(record.creditLimit)
  return {
    id: record.id as string | number,
    code: text(record.code),
    name: firstName,
    displayName: fullName,
    fullName,
    firstName,
    lastName,
    address: record.address,
    mobileNo: text(record.mobileNo),
    emailAddress: text(record.emailAddress),
    birthday: record.birthday,
    balance,
    creditLimit,
    loyaltyBalance: 0,
    creditLeft: creditLimit + balance,
    hasCredit: creditLimit > 0,
    hasCreditLimit: creditLimit > 0,
    hasUnlimitedCredit: false,
    isTaxExempt: record.exemptTax === true,
    isCashCustomer: false,
    isHotelGuest: false,
    roomId: null,
    priceProfileId: record.priceProfileId,
    createdOn: record.createdOn,
    lastActivityDate: record.lastActivityDate,
  }
}
