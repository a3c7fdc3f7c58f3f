import { ApiError } from '../../../platform/api/apiError.ts'
import type { Guest } from '../hotelService.ts'

export interface NewGuestForm {
  firstName: string
  lastName: string
  mobileNo: string
  emailAddress: string
  address: string
}

export const emptyNewGuest: NewGuestForm = { firstName: '', lastName: '', mobileNo: '', emailAddress: '', address: '' }

export const NewGuestTexts = {
  firstName: 'Enter the guest’s first name.',
  mobileNo: 'Enter the guest’s mobile number.',
  address: 'Enter the guest’s address.',
  refused: 'Failed to create customer',
  unanswered: 'The guest may have been added. Refresh guests and look for them before adding them again.',
  noId: 'The service did not say which customer was added. Refresh guests and look for them before adding them again.',
  refreshFailed: 'Unable to refresh guests.',
  notListed: 'The new customer is not in the active guest list yet. Refresh guests before reserving.',
} as const

export function newGuestProblem(form: NewGuestForm): string | null {
  if (form.firstName.trim() === '') return NewGuestTexts.firstName
  if (form.mobileNo.trim() === '') return NewGuestTexts.mobileNo
  if (form.address.trim() === '') return NewGuestTexts.address
  return null
}

// A sales customer with no credit, code or price profile of its own.
export function newGuestBody(form: NewGuestForm): Record<string, unknown> {
  return {
    code: '',
    firstName: form.firstName.trim(),
    lastName: form.lastName.trim(),
    address: form.address.trim(),
    mobileNo: form.mobileNo.trim(),
    emailAddress: form.emailAddress.trim(),
    birthday: null,
    creditLimit: 0,
    daysLimit: 0,
    exemptTax: false,
    priceProfileId: null,
  }
}

const positiveId = (value: unknown): number | null => (Number.isSafeInteger(value) && Number(value) > 0 ? Number(value) : null)

// The created customer's id: the reply is the id, the customer, or the
// customer under `value`, else `data`.
export function createdGuestId(reply: unknown): number | null {
  if (typeof reply !== 'object' || reply === null) return positiveId(reply)
  const body = reply as { id?: unknown; value?: unknown; data?: unknown }
  if ('value' in body || 'data' in body) return createdGuestId(body.value ?? body.data)
  return positiveId(body.id)
}

// A refusal is the service's own words; no answer may still have added the customer.
export const createFailureText = (error: unknown): string => {
  if (!(error instanceof ApiError) || error.status === 0) return NewGuestTexts.unanswered
  return error.validationErrors.length > 0 ? error.validationErrors.join(', ') : NewGuestTexts.refused
}

export const listedGuest = (guests: readonly Guest[] | undefined, id: number): Guest | null => guests?.find((guest) => guest.id === id) ?? null
