import type { ReactElement } from 'react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { MemoryRouter } from 'react-router-dom'
import { SettingsContext, type SettingsContextValue } from '../../../platform/settings/useSettings.ts'
import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { reportFakeData, reportRoutes } from '../fakeRoutes.ts'
import { JournalBreakdown } from './JournalBreakdown.tsx'
import { ActivityReport, CatalogueReport, FinanceReport, StaffReport } from './KindReports.tsx'
import { ReorderReport } from './InventoryReports.tsx'
import { StockSummaryReport } from '../stock/StockSummaryReport.tsx'
import { OperationalReport } from './OperationalReport.tsx'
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

describe('payments and pre-sales', () => {
  afterEach(() => {
    vi.restoreAllMocks()
    service.events.removeAllListeners()
  })

  const summaryQueries = (): URLSearchParams[] => {
    const seen: URLSearchParams[] = []
    service.events.on('request:start', ({ request }) => {
      const url = new URL(request.url)
      if (url.pathname.endsWith('-page')) seen.push(url.searchParams)
    })
    return seen
  }

  it('summarises today 00:00 to 23:59 by default, and the period the date-time inputs give', async () => {
    service.use(fakeRoutes(reportRoutes, reportFakeData()))
    const seen = summaryQueries()
    show(<OperationalReport kind="payments" />)
    await screen.findByText('Cash')
    const today = new Date()
    const day = `${String(today.getFullYear())}-${String(today.getMonth() + 1).padStart(2, '0')}-${String(today.getDate()).padStart(2, '0')}`
    expect(seen.map((query) => [query.get('from'), query.get('to')])).toEqual([[`${day}T00:00:00`, `${day}T23:59:59`]])
    fireEvent.change(screen.getByLabelText('From'), { target: { value: '2026-03-01T08:30' } })
    await waitFor(() => {
      expect(seen.map((query) => query.get('from'))).toContain('2026-03-01T08:30:00')
    })
  })

  it('shows a pre-sale journal\'s items when it is chosen', async () => {
    service.use(fakeRoutes(reportRoutes, reportFakeData()))
    show(<OperationalReport kind="presales" />)
    fireEvent.click(await screen.findByText('Ada Obi'))
    fireEvent.click(await screen.findByText('R-5000'))
    const items = await screen.findByRole('dialog', { name: 'Pre-sale items — R-5000' })
    await within(items).findByText('Palm oil for journal 5000')
    within(items).getByText('Rice 50kg')
  })

  it('prints one payment at a time across the rows', async () => {
    service.use(fakeRoutes(reportRoutes, reportFakeData()))
    let finish: (printed: boolean) => void = () => undefined
    const print = vi.spyOn(ReceiptService, 'printReceipt').mockImplementation(() => new Promise((resolve) => { finish = resolve }))
    show(<OperationalReport kind="payments" />)
    fireEvent.click(await screen.findByText('Cash'))
    await screen.findByText('R-5002')
    const buttons = () => screen.getAllByRole<HTMLButtonElement>('button', { name: 'Print Payment' })
    fireEvent.click(buttons()[0])
    fireEvent.click(buttons()[1])
    await waitFor(() => {
      expect(buttons().every((button) => button.disabled)).toBe(true)
    })
    expect(print).toHaveBeenCalledTimes(1)
    finish(true)
    await waitFor(() => {
      expect(buttons().some((button) => button.disabled)).toBe(false)
    })
  })
})

describe('the loyalty and coupon reports', () => {
  it.each(['coupons', 'loyalty-ledger'])('%s: chooses all customers or one account that is a customer', async (kind) => {
    service.use(
      fakeRoutes(reportRoutes, reportFakeData()),
      http.get(at('/transactor-accounts'), () =>
        HttpResponse.json({
          success: true,
          data: [
            { transactorId: 18, fullName: 'Amaka Obi', isCustomer: true },
            { transactorId: 19, fullName: 'Bayo Stores', isCustomer: false, isSupplier: true },
          ],
        }),
      ),
    )
    const customerIds: (string | null)[] = []
    service.events.on('request:start', ({ request }) => {
      const url = new URL(request.url)
      if (url.pathname.endsWith(`/transactor/${kind}-page`)) customerIds.push(url.searchParams.get('customerId'))
    })
    show(
      <MemoryRouter initialEntries={[`/reporting/transactor/reports?kind=${kind}`]}>
        <CatalogueReport area="transactor" />
      </MemoryRouter>,
    )
    const choice = await screen.findByRole('combobox', { name: 'Customer' })
    await within(choice).findByRole('option', { name: 'Amaka Obi' })
    expect(within(choice).getAllByRole('option').map((option) => option.textContent)).toEqual(['All customers', 'Amaka Obi'])
    fireEvent.change(choice, { target: { value: '18' } })
    await waitFor(() => {
      expect(customerIds).toEqual([null, '18'])
    })
    service.events.removeAllListeners()
  })
})

describe('a journal breakdown', () => {
  it('shows its facts, cards, payments with their reference and its ledgers', async () => {
    service.use(fakeRoutes(reportRoutes, reportFakeData()))
    show(<JournalBreakdown journalId={5000} onClose={() => undefined} />)
    // The first generated transaction: today at 08:15, 1,000 in cash and 500 by card.
    const now = new Date()
    const at = `${String(now.getDate()).padStart(2, '0')}/${String(now.getMonth() + 1).padStart(2, '0')}/${String(now.getFullYear())} 08:15`
    const dialog = await screen.findByRole('dialog', { name: 'R-5000' })
    await within(dialog).findByText('Ledgers', { selector: 'h3' })
    within(dialog).getByText(`Counter sale · ${at} · Ada Obi · Harbour / Till 1`)
    expect(within(dialog).getByText('Cash at hand — Assets / R-5000: debit ₦1500.00, credit ₦0.00')).toBeTruthy()
    within(dialog).getByText(`Cash — REF-300 / Till 1 — ${at} — ₦1000.00`)
    within(dialog).getByText(`Card — REF-300 / Till 1 — ${at} — ₦500.00`)
    within(dialog).getByText('Product 1 (P100 / Grocery) × 2 — ₦1500.00')
    for (const card of ['Amount', 'Items', 'Payments', 'Ledgers']) expect(within(dialog).getAllByText(card).length).toBeGreaterThan(0)
  })
})

describe('a server export', () => {
  afterEach(() => {
    service.events.removeAllListeners()
  })

  const today = (): string => {
    const now = new Date()
    return `${String(now.getFullYear())}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`
  }

  // Each export asks for the rows the report shows: the period only where the
  // kind has one, a minute's end to its last second, the chosen customer.
  it.each([
    { name: 'a coupon report for one customer', address: '/reporting/transactor/reports?kind=coupons&customerId=18&customerName=Amaka%20Obi', element: <CatalogueReport area="transactor" />, report: 'transactor-coupons', asks: { customerId: '18' }, left: [] },
    { name: 'a stock report without a period', address: '/reporting/inventory/reports?kind=stock-report', element: <CatalogueReport area="inventory" />, report: 'inventory-stock-report', asks: {}, left: ['from', 'to'] },
    { name: 'the receivables, which ignore the period', address: '/reporting/accounts/receivables-payables?kind=receivables', element: <FinanceReport group="accounts" />, report: 'finance-receivables', asks: {}, left: ['from', 'to'] },
    { name: 'the balance sheet, as at its end', address: '/reporting/accounts/statements?kind=balance-sheet', element: <FinanceReport group="statements" />, report: 'finance-balance-sheet', asks: { to: today() }, left: ['from'] },
    { name: 'the staff list', address: '/reporting/staff/reports', element: <StaffReport />, report: 'staff-staff-list', asks: {}, left: ['from', 'to'] },
    { name: 'the discounts report of today', address: '/reporting/transactionsreport/discounts', element: <ActivityReport route="discounts" />, report: 'discounts', asks: { from: `${today()}T00:00:00`, to: `${today()}T23:59:59` }, left: [] },
  ])('$name', async ({ address, element, report, asks, left }) => {
    const asked: Record<string, unknown>[] = []
    service.use(
      http.post(at('/reports/exports'), async ({ request }) => {
        asked.push((await request.json()) as Record<string, unknown>)
        return HttpResponse.json({ success: true, data: { id: 'x', status: 'failed', rowsWritten: 0, downloadUrl: null, error: 'Stopped here.' } })
      }),
      http.get(at('/transactor-accounts'), () => HttpResponse.json({ success: true, data: [{ transactorId: 18, fullName: 'Amaka Obi', isCustomer: true }] })),
      fakeRoutes(reportRoutes, reportFakeData()),
    )
    show(<MemoryRouter initialEntries={[address]}>{element}</MemoryRouter>)
    fireEvent.click(await screen.findByRole('button', { name: 'Export all CSV' }))
    await screen.findByText('Failed to export the report. Stopped here.')
    expect(asked).toHaveLength(1)
    expect(asked[0]).toMatchObject({ report, ...asks })
    for (const member of left) expect(asked[0]).not.toHaveProperty(member)
  })
})

describe('the reorder report', () => {
  it('loads again on "Refresh"', async () => {
    service.use(fakeRoutes(reportRoutes, reportFakeData()))
    let loads = 0
    service.events.on('request:start', ({ request }) => {
      if (new URL(request.url).pathname.endsWith('/stock-summary/reorder')) loads += 1
    })
    show(
      <MemoryRouter>
        <ReorderReport />
      </MemoryRouter>,
    )
    await waitFor(() => {
      expect(loads).toBeGreaterThan(0)
    })
    const before = loads
    fireEvent.click(await screen.findByRole('button', { name: 'Refresh' }))
    await waitFor(() => {
      expect(loads).toBeGreaterThan(before)
    })
    service.events.removeAllListeners()
  })
})

describe('the stock summary', () => {
  it('asks the product report again with the search typed, and without it once it is cleared', async () => {
    service.use(fakeRoutes(reportRoutes, reportFakeData()))
    const searches: string[] = []
    service.events.on('request:start', ({ request }) => {
      const url = new URL(request.url)
      if (url.pathname.endsWith('/stock-summary/product-report')) searches.push(url.searchParams.get('searchTerm') ?? '')
    })
    show(
      <MemoryRouter>
        <StockSummaryReport />
      </MemoryRouter>,
    )
    await waitFor(() => {
      expect(searches).toEqual([''])
    })
    fireEvent.change(screen.getByPlaceholderText('Search products'), { target: { value: 'flour' } })
    await waitFor(() => {
      expect(searches).toEqual(['', 'flour'])
    })
    fireEvent.change(screen.getByPlaceholderText('Search products'), { target: { value: '' } })
    await waitFor(() => {
      expect(searches.at(-1)).toBe('')
    })
    service.events.removeAllListeners()
  })
})
