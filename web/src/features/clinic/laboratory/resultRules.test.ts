import { describe, expect, it } from 'vitest'
import { draftOf, resultBody, withReference, type ResultDraft } from './resultRules.ts'

const row = (referenceId: number, value: string) => ({ referenceId, description: `Reference ${String(referenceId)}`, minValue: '4', maxValue: '11', value })
const draft = (part: Partial<ResultDraft> = {}): ResultDraft => ({ labNo: 'LAB-1', request: 'Full blood count', sample: 'Venous blood', details: '', items: [row(1, '7.2')], ...part })

describe('a laboratory result', () => {
  it('not written yet starts empty under its test name', () => {
    expect(draftOf(null, 'Malaria RDT')).toEqual({ labNo: '', request: 'Malaria RDT', sample: '', details: '', items: [] })
  })

  it.each([
    ['no laboratory number', draft({ labNo: ' ' })],
    ['a laboratory number over 20 characters', draft({ labNo: 'L'.repeat(21) })],
    ['no request', draft({ request: '' })],
    ['a request over 150 characters', draft({ request: 'R'.repeat(151) })],
    ['no sample', draft({ sample: '' })],
    ['a sample over 50 characters', draft({ sample: 'S'.repeat(51) })],
    ['details over 10000 characters', draft({ details: 'D'.repeat(10_001) })],
    ['no rows', draft({ items: [] })],
    ['a row without a value', draft({ items: [row(1, '7.2'), row(2, '  ')] })],
    ['201 rows', draft({ items: Array.from({ length: 201 }, (_, index) => row(index + 1, '1')) })],
  ])('with %s is not sent', (_, refused) => {
    expect(resultBody(refused, false)).toBeNull()
  })

  it('is sent with its rows as reference and value, completed only when asked', () => {
    const full = draft({ labNo: 'L'.repeat(20), details: 'D'.repeat(10_000), items: Array.from({ length: 200 }, (_, index) => row(index + 1, ' 5 ')) })
    const body = resultBody(full, true)
    expect(body?.completed).toBe(true)
    expect(body?.items).toHaveLength(200)
    expect(body?.items[0]).toEqual({ referenceId: 1, value: '5' })
    expect(resultBody(draft(), false)).toEqual({ labNo: 'LAB-1', request: 'Full blood count', sample: 'Venous blood', details: '', completed: false, items: [{ referenceId: 1, value: '7.2' }] })
  })

  it('holds one row per reference', () => {
    const reference = { id: 1, description: 'Haemoglobin', minValue: '12', maxValue: '16' }
    expect(withReference(draft(), reference).items).toHaveLength(1)
    expect(withReference(draft(), { ...reference, id: 2 }).items.map((item) => item.referenceId)).toEqual([1, 2])
  })
})
