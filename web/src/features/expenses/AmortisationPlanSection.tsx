import { useState } from 'react'
import { ChevronDown, ChevronRight } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { Table } from '../../kit/Table.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { dayText } from '../../shared/format/formatters.ts'
import { openedMonth, planMonths, type DayState } from './amortisationPlan.ts'
import { useAmortizationPlan } from './expenseQueries.ts'
import { DetailFailedText } from './ExpenseJournalDialog.tsx'

const StateTones: Readonly<Record<DayState, 'success' | 'warning' | 'brand'>> = { posted: 'success', due: 'warning', upcoming: 'brand' }
const StateNames: Readonly<Record<DayState, string>> = { posted: 'Posted', due: 'Due', upcoming: 'Upcoming' }

// A prepaid expense's daily amortisation, month by month; the month that
// needs looking at opens first.
export function AmortisationPlanSection({ journalId, money }: { journalId: number; money: (amount: number) => string }) {
  const plan = useAmortizationPlan(journalId)
  const [today] = useState(() => new Date())
  const months = plan.data === undefined ? [] : planMonths(plan.data, today)
  const [opened, setOpened] = useState<ReadonlySet<string> | null>(null)
  const first = openedMonth(months, today)
  const open = opened ?? new Set(first === null ? [] : [first])
  const toggle = (key: string): void => {
    const next = new Set(open)
    if (!next.delete(key)) next.add(key)
    setOpened(next)
  }
  return (
    <section className="amortisation" aria-labelledby={`amortisation-${String(journalId)}`}>
      <h3 id={`amortisation-${String(journalId)}`} className="schedule-logs__title">Amortisation plan</h3>
      {plan.isPending && <LoadingSpinner message="Loading the plan…" />}
      {plan.isError && (
        <Alert tone="danger">
          {describeError(plan.error, DetailFailedText)} <Button size="sm" onClick={() => void plan.refetch()}>Try again</Button>
        </Alert>
      )}
      {plan.data !== undefined && (
        <>
          <p className="amortisation__summary">
            {money(plan.data.amortizedAmount)} of {money(plan.data.totalAmount)} amortised · {plan.data.completedCount} of {plan.data.totalCount} days posted
          </p>
          <ul className="amortisation__months">
            {months.map((month) => {
              const expanded = open.has(month.key)
              return (
                <li key={month.key}>
                  <button type="button" className="amortisation__month" aria-expanded={expanded} onClick={() => { toggle(month.key) }}>
                    {expanded ? <ChevronDown aria-hidden="true" size={16} /> : <ChevronRight aria-hidden="true" size={16} />}
                    <strong>{month.label}</strong>
                    <span className="amortisation__counts">
                      {month.posted} posted · {month.due} due · {month.upcoming} upcoming
                    </span>
                    <span className="amortisation__amount">{money(month.amount)}</span>
                  </button>
                  {expanded && (
                    <Table className="expense-lines">
                      <thead>
                        <tr><th>Day</th><th className="num">Amount</th><th>State</th></tr>
                      </thead>
                      <tbody>
                        {month.days.map((day) => (
                          <tr key={day.date}>
                            <td>{dayText(day.date)}</td>
                            <td className="num">{money(day.amount)}</td>
                            <td><Badge tone={StateTones[day.state]}>{StateNames[day.state]}</Badge></td>
                          </tr>
                        ))}
                      </tbody>
                    </Table>
                  )}
                </li>
              )
            })}
          </ul>
        </>
      )}
    </section>
  )
}
