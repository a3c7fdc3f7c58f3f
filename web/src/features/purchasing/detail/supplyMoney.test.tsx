import { render, screen, within } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { SettingsContext, type SettingsContextValue } from '../../../platform/settings/useSettings.ts'
import type { SupplyItem } from '../supplyService.ts'
import { SupplyItemsTable } from './SupplyItemsTable.tsx'

// The business's own currency, not a fixed naira sign.
const settings = { formatCurrency: (amount: number) => `GH₵ ${amount.toFixed(2)}` } as unknown as SettingsContextValue

const item: SupplyItem = {
  stockId: 7, productId: 101, storeId: 2, store: 'Main', code: 'MLK1', description: 'Milk 1L', unit: 'pcs', quantity: 2, allowFractions: false,
  lastCostPrice: 800, costPrice: 900, sellingPrice: 1200, percentDiscount: 0, gross: 1800, discount: 0, net: 1800, expiryDate: '2027-01-20',
}

describe('the purchase ledger', () => {
  it("writes a purchase's amounts in the settings' currency", () => {
    render(
      <SettingsContext.Provider value={settings}>
        <SupplyItemsTable items={[item]} showCost />
      </SettingsContext.Provider>,
    )
    const row = screen.getAllByRole('row')[1]
    expect(within(row).getByText('GH₵ 800.00')).toBeTruthy()
    expect(within(row).getByText('GH₵ 1200.00')).toBeTruthy()
    expect(within(row).getByText('20-Jan-2027')).toBeTruthy()
    expect(row.textContent).not.toContain('₦')
  })
})
