import { describe, expect, it } from 'vitest'
import { referenceOf } from './referenceRules.ts'

describe('a laboratory reference', () => {
  it.each([
    ['no description', { description: '  ', minValue: '1', maxValue: '2' }],
    ['a description over 50 characters', { description: 'D'.repeat(51), minValue: '', maxValue: '' }],
    ['a range value over 50 characters', { description: 'Glucose', minValue: '1'.repeat(51), maxValue: '' }],
  ])('with %s is not sent', (_, draft) => {
    expect(referenceOf(draft)).toBeNull()
  })

  it('keeps its range as typed, text or numbers', () => {
    expect(referenceOf({ id: 4, description: ' Malaria parasites ', minValue: 'Negative', maxValue: ' 5.5 mmol/L' })).toEqual({ id: 4, description: 'Malaria parasites', minValue: 'Negative', maxValue: ' 5.5 mmol/L' })
    expect(referenceOf({ description: 'R'.repeat(50), minValue: '', maxValue: '' })).not.toBeNull()
  })
})
