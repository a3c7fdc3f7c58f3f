import { describe, expect, it } from 'vitest'
import { cleaningScore, proposedStatus, StatusChoices } from '../housekeeping/housekeepingRules.ts'
import { orderedText, receiptText, transitionOf } from '../kitchen/mealRules.ts'
import { roomTypeRefusal, withConsumable, withRate } from './roomTypeLines.ts'

describe('cleaning', () => {
  it.each([
    { ticked: [true, true, true, true, true], score: 5, max: 5 },
    { ticked: [true, false, true, false, true], score: 3, max: 5 },
    { ticked: [false], score: 0, max: 1 },
  ])('$score of $max', ({ ticked, score, max }) => {
    expect(cleaningScore(ticked)).toEqual({ score, max })
  })

  it('never offers Clean as a status change, and proposes Dirty for a clean room', () => {
    expect(StatusChoices).not.toContain(0)
    expect(StatusChoices).toEqual([1, 2, 3, 4])
    expect(proposedStatus(0)).toBe(1)
    expect(proposedStatus(3)).toBe(3)
    expect(proposedStatus(9)).toBe(1)
  })
})

describe('meals', () => {
  it.each([
    { status: 0, staff: null, expected: { body: { statusId: 1 } } },
    { status: 1, staff: 4, expected: { body: { statusId: 2 } } },
    { status: 2, staff: null, expected: { refusal: 'Select the staff member who performed this step. This can differ from the operator recording it.' } },
    { status: 2, staff: 4, expected: { body: { statusId: 3, staffId: 4 } } },
    { status: 3, staff: 5, expected: { body: { statusId: 4, staffId: 5 } } },
    { status: 4, staff: 5, expected: null },
  ])('from $status with staff $staff', ({ status, staff, expected }) => {
    expect(transitionOf(status, staff)).toEqual(expected)
  })

  it('shows the receipt, else the journal, and the order time without its T', () => {
    expect(receiptText({ receiptNo: 'R-9', journalId: 3 })).toBe('R-9')
    expect(receiptText({ receiptNo: '', journalId: 3 })).toBe('3')
    expect(receiptText({ receiptNo: '', journalId: 0 })).toBe('—')
    expect(orderedText('2026-12-16T09:15:30.1234567')).toBe('2026-12-16 09:15:30')
  })
})

describe('room type lines', () => {
  it('leaves a product or profile that is already listed unchanged', () => {
    const lines = [{ productId: 7, quantity: 2.5 }]
    expect(withConsumable(lines, 7)).toEqual(lines)
    expect(withConsumable(lines, 8)).toEqual([...lines, { productId: 8, quantity: 1 }])
    expect(withRate([{ profileId: 1, price: 40 }], 1)).toEqual([{ profileId: 1, price: 40 }])
    expect(withRate([], 2)).toEqual([{ profileId: 2, price: 0 }])
  })

  it('refuses a saved consumable the lookup no longer offers', () => {
    expect(roomTypeRefusal([{ productId: 7, quantity: 1 }], [], [8])).toBe(
      'A saved consumable is no longer available. Mark it as an active Room Consumable in Products, choose another product, or remove the line before saving.',
    )
    expect(roomTypeRefusal([{ productId: 7, quantity: 0.0001 }], [{ profileId: 1, price: 0 }], [7])).toBeNull()
    expect(roomTypeRefusal([{ productId: 7, quantity: 0 }], [], [7])).not.toBeNull()
  })
})
