import { http, HttpResponse } from 'msw'
import { act, renderHook } from '@testing-library/react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { useToasts } from '../../../kit/toastStore.ts'
import { PrintOperationalError } from '../../../shared/printing/printFailure.ts'
import { at, fakeRoutes, serveFakeService, service } from '../../../test/service.ts'
import { reportFakeData, reportRoutes } from '../fakeRoutes.ts'
import { compactValue } from './compactValue.ts'
import { loadAllPages } from './loadAllPages.ts'
import { canViewSalesMargin, marginFiltered, withoutMargins } from './marginVisibility.ts'
import { queryString } from './queryString.ts'
import { ReportsClient, StockSummaryClient } from './reportClients.ts'
import { runReportExport } from './reportExport.ts'
import { printReport } from './reportPrint.ts'
import type { ReportPage } from './reportPage.ts'
import { previousPeriod } from './reportPeriod.ts'
import { balanceSheet, incomeSection, incomeStatement, trialBalance } from './statementModel.ts'

serveFakeService()
let fake = reportFakeData()
const useFake = () => { service.use(fakeRoutes(reportRoutes, fake)) }
afterEach(() => { fake = reportFakeData() })

const page = (items: number[], hasMore: boolean, nextCursor: string | null, totalCount: number | null = null): ReportPage<number> => ({ items, hasMore, nextCursor, totalCount, extra: {} })

describe('loading a complete report', () => {
  it('follows the cursor, takes the first finite total and reports progress', async () => {
    const pages: Record<string, ReportPage<number>> = { start: page([1, 2], true, 'a', 5), a: page([3, 4], true, 'b', 99), b: page([5], false, null) }
    const progress: number[] = []
    const result = await loadAllPages((cursor) => Promise.resolve(pages[cursor ?? 'start']), { onProgress: (step) => progress.push(step.loadedCount) })
    expect(result).toEqual({ status: 'done', items: [1, 2, 3, 4, 5], totalCount: 5 })
    expect(progress).toEqual([2, 4, 5])
  })

  it.each<{ name: string; pages: Record<string, ReportPage<number>> }>([
    { name: 'a repeated cursor', pages: { start: page([1], true, 'a'), a: page([2], true, 'a') } },
    { name: 'a missing cursor', pages: { start: page([1], true, null) } },
  ])('stops on $name', async ({ pages: all }) => {
    await expect(loadAllPages((cursor) => Promise.resolve(all[cursor ?? 'start']))).rejects.toThrow('The report returned an invalid continuation cursor.')
  })

  it('stops when cancelled meanwhile', async () => {
    expect(await loadAllPages(() => Promise.resolve(page([1], false, null)), { isCancelled: () => true })).toEqual({ status: 'cancelled' })
  })
})

describe('report calls', () => {
  it('leaves out empty parameters and repeats lists', () => {
    expect(queryString({ from: '2026-03-01', to: '', storeIds: [1, 2], cursor: null, search: undefined })).toBe('?from=2026-03-01&storeIds=1&storeIds=2')
    expect(queryString({ to: '' })).toBe('')
  })

  it('turns compact detail rows into numbered objects, hidden sales figures as null', async () => {
    service.use(
      http.get(at('/reports/sales-details'), () =>
        HttpResponse.json({ success: true, data: { fields: ['id', 'receiptNo', 'net', 'profit'], data: [['7', 'R-1', '150.5', '']], hasMore: false } }),
      ),
    )
    const result = await ReportsClient.salesDetails({ from: '2026-03-01' })
    expect(result.items).toEqual([{ id: 7, receiptNo: 'R-1', net: 150.5, profit: null }])
  })

  it('reads the supplier choices in either spelling of the supplier list', async () => {
    useFake()
    expect(await StockSummaryClient.suppliers()).toEqual([{ id: 1, name: 'Acme Ltd' }, { id: 2, name: 'Bisi Foods' }])
  })

  it('polls a server export to completion and saves its file', async () => {
    fake.exportPolls = 3
    useFake()
    const seen: string[] = []
    const saved: string[][] = []
    const save = (url: string, report: string) => {
      saved.push([url, report])
      return Promise.resolve()
    }
    const job = await runReportExport({ report: 'stock-position' }, (update) => seen.push(update.status), { now: () => 0, wait: () => Promise.resolve(), save })
    expect(seen).toEqual(['queued', 'running', 'running', 'completed'])
    expect(job.status).toBe('completed')
    expect(saved).toEqual([['/reports/exports/export-1/file', 'stock-position']])
  })

  it('gives up on an export after 30 minutes with the still-running text', async () => {
    fake.exportPolls = 1_000
    useFake()
    let clock = 0
    const deps = { now: () => clock, wait: (ms: number) => { clock += ms * 450; return Promise.resolve() }, save: () => Promise.resolve() }
    await expect(runReportExport({ report: 'sales' }, () => undefined, deps)).rejects.toThrow('The export is still running. Try again from the report shortly.')
    expect(clock).toBeGreaterThanOrEqual(30 * 60_000)
  })
})

describe('figures shown', () => {
  const naira = (amount: number) => `₦${amount.toLocaleString('en-NG', { minimumFractionDigits: 2, maximumFractionDigits: 2 })}`
  it.each([
    { amount: 1_234_567, text: '₦1.2M', fullText: '₦1,234,567.00' },
    { amount: 999.46, text: '₦999.5', fullText: undefined },
    { amount: -2_000, text: '-₦2K', fullText: '-₦2,000.00' },
    { amount: 3_450_000_000, text: '₦3.5B', fullText: '₦3,450,000,000.00' },
  ])('compacts $amount as $text', ({ amount, text, fullText }) => {
    expect(compactValue(amount, naira)).toEqual(fullText ? { text, fullText } : { text })
  })

  it.each([
    { from: '2026-03-10T08:00:00', to: '2026-03-10T17:00:59', previous: { from: '2026-03-09T22:59:00', to: '2026-03-10T07:59:59' }, weekFrom: '2026-03-03T08:00:00', label: 'vs yesterday' },
    { from: '2026-03-01T00:00:00', to: '2026-03-10T23:59:59', previous: { from: '2026-02-19T00:00:00', to: '2026-02-28T23:59:59' }, weekFrom: '2026-02-22T00:00:00', label: 'vs previous period' },
  ])('compares $from to $to $label', ({ from, to, previous, weekFrom, label }) => {
    const result = previousPeriod({ from, to })
    expect(result?.previous).toEqual(previous)
    expect(result?.label).toBe(label)
    expect(result?.trailingWeek).toEqual({ from: weekFrom, to: previous.to })
  })

  it('has no previous period of a range that ends before it starts', () => {
    expect(previousPeriod({ from: '2026-03-10T08:00:00', to: '2026-03-09T08:00:00' })).toBeNull()
  })
})

describe('statements', () => {
  it.each([
    { debits: 1000.004, credits: 1000, balanced: true },
    { debits: 1000.02, credits: 1000, balanced: false },
    { debits: 999.995, credits: 1000, balanced: true },
  ])('a trial balance of $debits against $credits is balanced: $balanced', ({ debits, credits, balanced }) => {
    expect(trialBalance([{ debit: debits, credit: 0 }, { debit: 0, credit: credits }]).balanced).toBe(balanced)
  })

  it('checks the balance sheet the same way', () => {
    const rows = [{ description: 'Cash', amount: -500 }, { description: 'Trade payables', amount: 300 }, { description: 'Owner capital', amount: 200.004 }]
    expect(balanceSheet(rows)).toMatchObject({ assets: 500, liabilities: 300, balanced: true })
  })

  it.each([
    { row: { description: 'Stock variance' }, section: 'adjustments' },
    { row: { description: 'Counter sales', sales: 100 }, section: 'revenue' },
    { row: { description: 'Cost of sales' }, section: 'cost' },
    { row: { description: 'Rent' }, section: 'expenses' },
  ])('files $row.description under $section', ({ row, section }) => {
    expect(incomeSection(row)).toBe(section)
  })

  it('computes profits with the summary figure winning', () => {
    const rows = [{ description: 'Sales', sales: 1000, cost: 600 }, { description: 'Rent', debit: 100 }]
    expect(incomeStatement(rows)).toMatchObject({ grossProfit: 400, operatingProfit: 300, netProfit: 300 })
    expect(incomeStatement(rows, { netProfit: 250 }).netProfit).toBe(250)
  })
})

describe('margin visibility', () => {
  const columns = [{ key: 'receiptNo' }, { key: 'net' }, { key: 'gross' }, { key: 'profit' }, { key: 'cost' }]
  it.each([
    { roles: [162], admin: false, keys: ['receiptNo', 'net', 'gross', 'profit', 'cost'] },
    { roles: [], admin: true, keys: ['receiptNo', 'net', 'gross', 'profit', 'cost'] },
    { roles: [15], admin: false, keys: ['receiptNo', 'net'] },
  ])('roles $roles (admin $admin) see $keys', ({ roles, admin, keys }) => {
    const canView = canViewSalesMargin((role) => roles.includes(role), admin)
    expect(marginFiltered(columns, canView).map((column) => column.key)).toEqual(keys)
  })

  it('removes the margin members from the AI context at every depth', () => {
    expect(withoutMargins({ rows: [{ net: 1, cost: 2, price: 3, nested: { markup: 4, gross: 5, totalCost: 6, profit: 7, code: 'A' } }] })).toEqual({ rows: [{ net: 1, nested: { code: 'A' } }] })
  })
})

describe('printing a report', () => {
  const failure = { code: 'printer-unavailable', message: 'The office printer is not available.', retryable: true, autoRetryable: false, duplicateRisk: false, action: '' } as const

  it('sends its document once to the office printer through the print dispatcher', async () => {
    const printHtml = vi.fn(() => Promise.resolve({ status: 'printed', provider: 'webview2', operationId: 'x', attempts: 1 } as const))
    await printReport('<h1>Stock summary</h1>', { printHtml })
    expect(printHtml).toHaveBeenCalledTimes(1)
    expect(printHtml.mock.calls[0]).toEqual([{ html: '<h1>Stock summary</h1>', purpose: 'office', operationId: expect.stringMatching(/^report-/) as unknown }])
  })

  it.each([
    ['the print failed', new PrintOperationalError(failure, 'report-1', 1), 'The office printer is not available.'],
    ['something else broke', new Error('boom'), 'The report could not be printed.'],
  ])('shows a plain text when %s', async (_case, error, text) => {
    const { result } = renderHook(() => useToasts())
    await act(() => printReport('<p/>', { printHtml: () => Promise.reject(error) }))
    expect(result.current.at(-1)).toMatchObject({ message: text, type: 'error' })
  })
})
