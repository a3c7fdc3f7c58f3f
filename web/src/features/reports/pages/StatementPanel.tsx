import { useSettings } from '../../../platform/settings/useSettings.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { balanceSheet, cashFlow, incomeStatement, shareOfSales, signedAmount, trialBalance, type IncomeSection } from '../services/statementModel.ts'

const SectionTitles: Readonly<Record<IncomeSection, string>> = { revenue: 'Revenue', cost: 'COGS', expenses: 'Operating expenses', adjustments: 'Inventory adjustments' }
const entryName = (row: ReportRow): string => [row.description, row.account, row.group].find((part): part is string => typeof part === 'string' && part !== '') ?? '—'

// The computed checks of a statement under its rows.
export function StatementPanel({ kind, rows, summary }: { kind: string; rows: readonly ReportRow[]; summary?: ReportRow }) {
  const { formatCurrency } = useSettings()
  const money = (value: number) => formatCurrency(value)
  const figures = (items: [string, string][]) => (
    <div className="report-panel report-check">
      {items.map(([label, value]) => <span key={label}>{`${label}: ${value}`}</span>)}
    </div>
  )
  if (rows.length === 0) return null
  if (kind === 'income-statement') {
    const model = incomeStatement(rows, summary)
    return (
      <>
        <div className="report-sections">
          {model.sections.map(({ section, rows: entries }) => (
            <section key={section} className="report-panel" aria-label={SectionTitles[section]}>
              <h3>{SectionTitles[section]}</h3>
              <ul>
                {entries.map((row, index) => (
                  <li key={index}>{`${entryName(row)}: ${money(signedAmount(row))}`}</li>
                ))}
              </ul>
              <strong>{`Total: ${money(entries.reduce((total, row) => total + signedAmount(row), 0))}`}</strong>
            </section>
          ))}
        </div>
        {figures([
          ['Net sales', money(model.sales)],
          ['Gross profit', `${money(model.grossProfit)} (${shareOfSales(model.grossProfit, model.sales)})`],
          ['Operating profit', `${money(model.operatingProfit)} (${shareOfSales(model.operatingProfit, model.sales)})`],
          ['Net profit', `${money(model.netProfit)} (${shareOfSales(model.netProfit, model.sales)})`],
        ])}
      </>
    )
  }
  if (kind === 'cash-flow') {
    const model = cashFlow(rows, summary)
    return figures([['Cash in', money(model.cashIn)], ['Cash out', money(model.cashOut)], ['Net movement', money(model.netMovement)], ['Closing', `${money(model.closing)} (Opening + credit - debit)`]])
  }
  if (kind === 'trial-balance') {
    const model = trialBalance(rows, summary)
    return figures([['Total debits', money(model.debits)], ['Total credits', money(model.credits)], ['Difference', money(model.difference)], ['Abnormal-side flags', String(model.abnormal)], ['Check', model.balanced ? 'Balanced' : 'Review']])
  }
  if (kind === 'balance-sheet') {
    const model = balanceSheet(rows, summary)
    return figures([['Total assets', money(model.assets)], ['Total liabilities', money(model.liabilities)], ['Total equity', money(model.equity)], ['Total liabilities + equity', money(model.liabilitiesAndEquity)], ['Check', model.balanced ? 'Balanced' : 'Review']])
  }
  return null
}
