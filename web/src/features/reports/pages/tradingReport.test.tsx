import { afterEach, describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { downloadCsv } from '../../../platform/export/csv.ts'
import { AuthContext, type AuthContextValue } from '../../../platform/auth/useAuth.ts'
import { SettingsContext, type SettingsContextValue } from '../../../platform/settings/useSettings.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { reportFakeData, reportRoutes } from '../fakeRoutes.ts'
import { TradingReport } from './TradingReport.tsx'
import { SalesConfig, TransactionsConfig, type TradingConfig } from './tradingConfig.ts'

serveFakeService()

vi.mock('../../../platform/export/csv.ts', async (original) => ({ ...(await original<typeof import('../../../platform/export/csv.ts')>()), downloadCsv: vi.fn() }))

const settings = { apiSettings: { config: {} }, config: {}, settings: {}, formatCurrency: (amount: number) => `₦${amount.toFixed(2)}` } as unknown as SettingsContextValue
const admin = { user: { userStoreId: 0 }, hasRole: () => true, isAdmin: () => true } as unknown as AuthContextValue

function show(config: TradingConfig) {
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <AuthContext.Provider value={admin}>
        <SettingsContext.Provider value={settings}>
          <TradingReport config={config} />
        </SettingsContext.Provider>
      </AuthContext.Provider>
    </QueryClientProvider>,
  )
}

// Five detail rows served two to a page: three pages, as a report past one complete page comes.
const detailRow = (index: number) => ({
  journalId: 5000 + index,
  receiptNo: `R-${String(7000 + index)}`,
  staff: index % 2 === 0 ? 'Ada' : 'Bola',
  ...{ totalAmount: 100, cashAmount: 60, cardAmount: 40, bankAmount: 0, creditAmount: 0 },
  ...{ quantity: 2, gross: 110, discount: 10, net: 100, profit: 30 },
})
const twoToAPage = ({ request }: { request: Request }) => {
  const start = Number(new URL(request.url).searchParams.get('cursor') ?? '0')
  const items = [0, 1, 2, 3, 4].slice(start, start + 2).map(detailRow)
  const more = start + 2 < 5
  return HttpResponse.json({ success: true, data: { items, hasMore: more, nextCursor: more ? String(start + 2) : null, totalCount: 5 } })
}

// The analyst's call, answered "Seen."; what it was asked is kept.
function serveAnalyst(chat: string, details: string, answer: Parameters<typeof http.get>[1]): Record<string, unknown>[] {
  const asked: Record<string, unknown>[] = []
  service.use(
    http.get(at(details), answer),
    http.post(at(chat), async ({ request }) => {
      asked.push((await request.json()) as Record<string, unknown>)
      return HttpResponse.json({ success: true, data: { reply: 'Seen.', summary: null } })
    }),
    fakeRoutes(reportRoutes, reportFakeData()),
  )
  return asked
}

async function askAnalyst(question: string): Promise<void> {
  fireEvent.click(screen.getByRole('button', { name: 'Analyze with AI' }))
  const input = screen.getByPlaceholderText('Ask AI...')
  fireEvent.change(input, { target: { value: question } })
  fireEvent.keyDown(input, { key: 'Enter' })
  await screen.findByText('Seen.')
}

describe('the analyst of a trading report', () => {
  afterEach(() => {
    service.events.removeAllListeners()
  })

  it.each([
    { config: TransactionsConfig, details: '/reports/transaction-details', chat: '/ai/chat/transactions', transactions: true },
    { config: SalesConfig, details: '/reports/sales-details', chat: '/ai/chat', transactions: false },
  ])('$config.kind: is sent every loaded detail row and their count when the details come in several pages', async ({ config, details, chat, transactions }) => {
    const asked = serveAnalyst(chat, details, twoToAPage)
    show(config)
    fireEvent.click(await screen.findByRole('tab', { name: 'Details' }))
    await screen.findByText('R-7004')
    await askAnalyst('What sold?')
    const receipts = ['R-7000', 'R-7001', 'R-7002', 'R-7003', 'R-7004']
    const context = asked[0].pageContext as { rows: { receiptNo: string }[]; metadata: { rowCount: number } }
    expect(context.rows.map((row) => row.receiptNo)).toEqual(receipts)
    expect(context.metadata.rowCount).toBe(5)
    // The transactions call carries the rows once more beside the context.
    expect((asked[0].transactions as { receiptNo: string }[] | undefined)?.map((row) => row.receiptNo)).toEqual(transactions ? receipts : undefined)
  })

  it('with payment types chosen, is given only the rows the details show', async () => {
    const paid = (receiptNo: string, cashAmount: number, bankAmount: number) => ({ journalId: Number(receiptNo.slice(2)), receiptNo, staff: 'Ada', totalAmount: cashAmount + bankAmount, cashAmount, cardAmount: 0, bankAmount, creditAmount: 0 })
    const items = [paid('R-1', 50, 0), paid('R-2', 0, 70), paid('R-3', 20, 0), paid('R-4', 10, 30)]
    const asked = serveAnalyst('/ai/chat/transactions', '/reports/transaction-details', () => HttpResponse.json({ success: true, data: { items, hasMore: false, nextCursor: null, totalCount: 4 } }))
    show(TransactionsConfig)
    fireEvent.click(await screen.findByRole('tab', { name: 'Details' }))
    await screen.findByText('R-3')
    fireEvent.click(screen.getByRole('button', { name: 'Report filters' }))
    fireEvent.click(await screen.findByRole('checkbox', { name: 'Bank' }))
    fireEvent.click(screen.getByRole('button', { name: 'Apply' }))
    await waitFor(() => {
      expect(screen.queryByText('R-3')).toBeNull()
    })
    await askAnalyst('Which were paid by bank?')
    const context = asked[0].pageContext as { rows: { receiptNo: string }[]; metadata: { rowCount: number } }
    expect(context.rows.map((row) => row.receiptNo)).toEqual(['R-2', 'R-4'])
    expect(context.metadata.rowCount).toBe(2)
    expect((asked[0].transactions as { receiptNo: string }[]).map((row) => row.receiptNo)).toEqual(['R-2', 'R-4'])
    expect(asked[0].paymentTypes).toEqual(['Bank'])
  })
})

describe('the grouped details of a trading report', () => {
  const today = (): string => {
    const now = new Date()
    return `${String(now.getFullYear())}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`
  }

  it.each([
    {
      config: TransactionsConfig,
      details: '/reports/transaction-details',
      name: 'transactions-grouped-details',
      headers: ['Staff', 'Rows', 'Amount', 'Cash', 'Card', 'Bank', 'Credit'],
      rows: [['Group', 'Transactions', 'Amount', 'Cash', 'Card', 'Bank', 'Credit'], ['Ada', '3', '300', '180', '120', '0', '0'], ['Bola', '2', '200', '120', '80', '0', '0']],
    },
    {
      config: SalesConfig,
      details: '/reports/sales-details',
      name: 'sales-grouped-details',
      headers: ['Staff', 'Rows', 'Qty', 'Gross', 'Discount', 'Net', 'Cost', 'Profit'],
      rows: [['Group', 'Items', 'Qty', 'Gross', 'Discount', 'Net', 'Profit'], ['Ada', '3', '6', '330', '30', '300', '90'], ['Bola', '2', '4', '220', '20', '200', '60']],
    },
  ])('$config.kind: shown under the report\'s column names and exported as CSV in the columns of the summary', async ({ config, details, name, headers, rows }) => {
    vi.mocked(downloadCsv).mockClear()
    service.use(http.get(at(details), twoToAPage), fakeRoutes(reportRoutes, reportFakeData()))
    show(config)
    fireEvent.click(await screen.findByRole('tab', { name: 'Details' }))
    await screen.findByText('R-7004')
    fireEvent.click(screen.getByRole('button', { name: 'Staff' }))
    // The grouped table names its totals as the report's columns do.
    expect(screen.getAllByRole('columnheader').map((header) => header.textContent)).toEqual(headers)
    fireEvent.click(await screen.findByRole('button', { name: 'Export grouped CSV' }))
    expect(vi.mocked(downloadCsv).mock.calls).toEqual([[`${name}-${today()}.csv`, rows]])
  })
})
