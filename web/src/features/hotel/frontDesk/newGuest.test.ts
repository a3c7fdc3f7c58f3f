import { describe, expect, it } from 'vitest'
import { ApiError } from '../../../platform/api/apiError.ts'
import { createdGuestId, createFailureText, newGuestBody, newGuestProblem } from './newGuest.ts'

const form = { firstName: ' Efua ', lastName: 'Boateng', mobileNo: '0244 123 456', emailAddress: '', address: 'Cape Coast' }

describe('a new guest from the reservation form', () => {
  it.each([
    ['complete', form, null],
    ['no first name', { ...form, firstName: ' ' }, 'Enter the guest’s first name.'],
    ['no mobile number', { ...form, mobileNo: '' }, 'Enter the guest’s mobile number.'],
    ['no address', { ...form, address: '' }, 'Enter the guest’s address.'],
  ])('%s', (_, entered, problem) => {
    expect(newGuestProblem(entered)).toBe(problem)
  })

  it('is sent as a customer with no credit of its own', () => {
    expect(newGuestBody(form)).toEqual({
      code: '',
      firstName: 'Efua',
      lastName: 'Boateng',
      address: 'Cape Coast',
      mobileNo: '0244 123 456',
      emailAddress: '',
      birthday: null,
      creditLimit: 0,
      daysLimit: 0,
      exemptTax: false,
      priceProfileId: null,
    })
  })

  it.each([
    [900, 900],
    [{ id: 41 }, 41],
    [{ value: { id: 42 } }, 42],
    [{ data: { id: 43 } }, 43],
    [{ value: { id: 0 } }, null],
    ['44', null],
    [null, null],
  ])('reads the created id from %j', (reply, id) => {
    expect(createdGuestId(reply)).toBe(id)
  })

  it('tells a refusal from a reply that never came', () => {
    expect(createFailureText(new ApiError({ title: 'Bad', status: 400, errors: { mobileNo: ['Mobile number already used'] } }))).toBe('Mobile number already used')
    expect(createFailureText(new ApiError({ title: 'Bad', status: 400 }))).toBe('Failed to create customer')
    expect(createFailureText(new ApiError({ title: 'Offline', status: 0 }, { kind: 'network' }))).toBe(
      'The guest may have been added. Refresh guests and look for them before adding them again.',
    )
  })
})
