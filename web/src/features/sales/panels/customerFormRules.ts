import { validateEmail } from '../../../shared/printing/receipts/receiptText.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

// The create-customer form's fields and their rules.

export interface CustomerForm {
  code: string
  firstName: string
  lastName: string
  address: string
  phone: string
  email: string
  birthday: string
  creditLimit: string
  daysLimit: string
  taxExempt: boolean
}

export const EmptyCustomerForm: CustomerForm = {
  code: '',
  firstName: '',
  lastName: '',
  address: '',
  phone: '',
  email: '',
  birthday: '',
  creditLimit: '',
  daysLimit: '',
  taxExempt: false,
}

export type CustomerFormErrors = Partial<Record<keyof CustomerForm, string>>

export const InvalidEmailText = 'Invalid email address format'

const tooLong = (value: string, limit: number): boolean => value.trim().length > limit
// Only a plain decimal passes: the field is free text, so "-", "1e3" or "0x10" must not slip through as a number.
const notZeroOrMore = (value: string): boolean => value.trim() !== '' && !/^\d+(\.\d+)?$/.test(value.trim())

export function validateCustomerForm(form: CustomerForm): CustomerFormErrors {
  const errors: CustomerFormErrors = {}
  if (form.firstName.trim() === '') errors.firstName = 'First name is required'
  else if (tooLong(form.firstName, 100)) errors.firstName = 'First name must not exceed 100 characters'
  if (form.address.trim() === '') errors.address = 'Address is required'
  else if (tooLong(form.address, 255)) errors.address = 'Address must not exceed 255 characters'
  if (form.phone.trim() === '') errors.phone = 'Phone number is required'
  else if (tooLong(form.phone, 50)) errors.phone = 'Phone number must not exceed 50 characters'
  if (tooLong(form.code, 50)) errors.code = 'Customer code must not exceed 50 characters'
  if (tooLong(form.lastName, 100)) errors.lastName = 'Last name must not exceed 100 characters'
  if (form.email.trim() !== '') {
    if (!validateEmail(form.email.trim())) errors.email = InvalidEmailText
    else if (tooLong(form.email, 255)) errors.email = 'Email address must not exceed 255 characters'
  }
  if (notZeroOrMore(form.creditLimit)) errors.creditLimit = 'Credit limit must be zero or positive'
  if (notZeroOrMore(form.daysLimit)) errors.daysLimit = 'Days limit must be zero or positive'
  return errors
}

// An empty code becomes the first 15 digits of the current ISO time (year to milliseconds).
export function generatedCustomerCode(now: Date): string {
  return now.toISOString().replace(/\D/g, '').slice(0, 15)
}

export const createdCustomerText = (firstName: string): string => `Customer "${isolatedText(firstName)}" created successfully!`
