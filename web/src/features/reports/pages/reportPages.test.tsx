import type { ReactElement } from 'react'
import { describe, expect, it } from 'vitest'
import { render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { SettingsContext, type SettingsContextValue } from '../../../platform/settings/useSettings.ts'
import { serveFakeService } from '../../../test/service.ts'
import { StatementPanel } from './StatementPanel.tsx'

serveFakeService()

const settings = { apiSettings: { config: {} }, config: {}, settings: {}, formatCurrency: (amount: number) => `₦${amount.toFixed(2)}` } as unknown as SettingsContextValue

function show(element: ReactElement) {
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <SettingsContext.Provider value={settings}>{element}</SettingsContext.Provider>
    </QueryClientProvider>,
  )
}

describe('the income statement', () => {
  it('shows its entries under Revenue, COGS, Operating expenses and Inventory adjustments', () => {
    show(
      <StatementPanel
        kind="income-statement"
        rows={[
          { description: 'Sales revenue', sales: 10_000 },
          { description: 'Cost of goods sold', cost: 6_000, amount: -6_000 },
          { description: 'Office rent', debit: 1_000 },
          { description: 'Stock variance', debit: 200 },
        ]}
      />,
    )
    const entries = (section: string) => within(screen.getByRole('region', { name: section })).getAllByRole('listitem').map((item) => item.textContent)
    expect(entries('Revenue')).toEqual(['Sales revenue: ₦10000.00'])
    expect(entries('COGS')).toEqual(['Cost of goods sold: ₦-6000.00'])
    expect(entries('Operating expenses')).toEqual(['Office rent: ₦-1000.00'])
    expect(entries('Inventory adjustments')).toEqual(['Stock variance: ₦-200.00'])
    screen.getByText('Net profit: ₦2800.00 (28.0%)')
  })
})
