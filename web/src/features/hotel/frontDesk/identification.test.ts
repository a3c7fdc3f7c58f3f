import { describe, expect, it } from 'vitest'
import { identificationBody, identificationOf, identificationProblem } from './identification.ts'

const today = '2026-12-16'
const valid = { idTypeId: '1', idNo: 'P1234567', issueDate: '2020-01-10', expiryDate: '2030-01-09' }

describe('guest identification for a check-in', () => {
  it.each([
    ['a current passport', valid, null],
    ['no ID type', { ...valid, idTypeId: '' }, 'Select an ID type.'],
    ['an ID type the service does not offer', { ...valid, idTypeId: '7' }, 'Select an ID type.'],
    ['a blank number', { ...valid, idNo: '  ' }, 'Enter the ID number, issue date and expiry date.'],
    ['no expiry date', { ...valid, expiryDate: '' }, 'Enter the ID number, issue date and expiry date.'],
    ['issued after today', { ...valid, issueDate: '2026-12-17' }, 'The issue date cannot be after today.'],
    ['expiring on its issue day', { ...valid, expiryDate: valid.issueDate }, 'The expiry date must be after the issue date.'],
    ['expired yesterday', { ...valid, expiryDate: '2026-12-15' }, 'This identification has expired. Enter a current identification.'],
    ['expiring today', { ...valid, expiryDate: today }, null],
  ])('%s', (_, form, problem) => {
    expect(identificationProblem(form, [1, 2], today)).toBe(problem)
  })

  it('reads a stored profile and sends it back whole with the identification replaced', () => {
    const stored = { idTypeId: 2, idNo: 'D55', issueDate: '2019-03-01T00:00:00', expiryDate: '2024-03-01T00:00:00', nationality: 'Ghanaian', idFileName: 'guests/9/id.png' }
    expect(identificationOf(stored)).toEqual({ idTypeId: '2', idNo: 'D55', issueDate: '2019-03-01', expiryDate: '2024-03-01' })
    expect(identificationOf(null)).toEqual({ idTypeId: '', idNo: '', issueDate: '', expiryDate: '' })
    expect(identificationBody(stored, { ...valid, idNo: ' P1234567 ' })).toEqual({
      idTypeId: 1,
      idNo: 'P1234567',
      issueDate: '2020-01-10',
      expiryDate: '2030-01-09',
      nationality: 'Ghanaian',
      idFileName: 'guests/9/id.png',
    })
  })
})
