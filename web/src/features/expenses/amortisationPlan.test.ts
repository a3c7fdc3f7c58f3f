import { describe, expect, it } from 'vitest'
import { openedMonth, planMonths } from './amortisationPlan.ts'
import type { AmortizationPlan } from './expenseService.ts'

const plan = (schedule: AmortizationPlan['schedule']): AmortizationPlan => ({ totalAmount: 0, amortizedAmount: 0, totalCount: schedule.length, completedCount: 0, schedule })
const day = (date: string, posted: boolean, amount = 100) => ({ date: `${date}T00:00:00`, amount, posted })
// The clock stands at 10 January 2025.
const today = new Date(2025, 0, 10, 15, 30)

describe('the amortisation plan', () => {
  it('names each day posted, due (not posted, not after today) or upcoming, month by month', () => {
    const months = planMonths(plan([day('2025-02-01', false, 50), day('2025-01-09', true), day('2025-01-10', false), day('2025-01-11', false), day('2024-12-31', false)]), today)
    expect(months.map((month) => [month.label, month.posted, month.due, month.upcoming, month.amount])).toEqual([
      ['December 2024', 0, 1, 0, 100],
      ['January 2025', 1, 1, 1, 300],
      ['February 2025', 0, 0, 1, 50],
    ])
    expect(months[1].days.map((entry) => entry.state)).toEqual(['posted', 'due', 'upcoming'])
  })

  it.each<[string, AmortizationPlan['schedule'], string | null]>([
    ['the first month with days due', [day('2024-12-31', true), day('2025-01-05', false), day('2025-02-01', false)], '2025-01'],
    ['else the first with a day from today on', [day('2024-12-31', true), day('2025-01-10', true), day('2025-02-01', false)], '2025-01'],
    ['else the first upcoming one', [day('2024-12-31', true), day('2025-02-01', false)], '2025-02'],
    ['else the last', [day('2024-11-30', true), day('2024-12-31', true)], '2024-12'],
    ['none for an empty plan', [], null],
  ])('opens %s', (_, schedule, opened) => {
    expect(openedMonth(planMonths(plan(schedule), today), today)).toBe(opened)
  })
})
