import { afterEach, describe, expect, it } from 'vitest'
import { browserPage } from '../support/browserPage.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

const served = servedPage()
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'ada'))

afterEach(() => {
  served.service.reports.empty.clear()
  served.service.reports.userStoreId = 0
  for (const route of ['POST /reports/sales-comparison', 'GET /stock-summary', 'GET /stock-summary/reorder', 'GET /reports/sales-page', 'GET /reports/finance/trial-balance-page', 'GET /reports/activity/refunds-details']) served.service.setFault(route, null)
})

const open = (path: string): Promise<void> => openPath(browser.page, path)

const failure = { status: 500, body: { status: 500, title: 'Report store unavailable' } }

const shots = process.env.QUILLMAR_JOURNEY_SCREENSHOTS

describe('inventory reports in Chromium', () => {
  it('shows the stock summary with its cards, a store filter chip, a breakdown and a product drill-down', async () => {
    const { page } = browser
    await open('/reporting/inventoryreport/stocksummary')
    await page.getByRole('heading', { name: 'Stock Summary' }).waitFor()
    await page.getByText('Rice 50kg').waitFor()
    await page.getByText('Period: Month to Date').waitFor()
    // Milk Tin has no movement: hidden while only active products show.
    expect(await page.getByText('Milk Tin').count()).toBe(0)
    if (shots) await page.screenshot({ path: `${shots}/quillmar-stock-summary.png` })
    await page.getByRole('button', { name: /Outflows/ }).click()
    await page.getByRole('dialog', { name: 'Outflows breakdown' }).getByRole('cell', { name: 'Total', exact: true }).waitFor()
    await page.keyboard.press('Escape')
    await page.getByText('Rice 50kg').click()
    const drill = page.getByRole('region', { name: /P100 — Rice 50kg/ })
    await drill.getByText('SUP-1').waitFor()
    await page.getByRole('tab', { name: 'Summary' }).click()
    await page.getByRole('button', { name: 'Toggle filters' }).click()
    await page.getByRole('dialog', { name: 'Filters' }).getByRole('combobox', { name: /^Store/ }).selectOption({ label: 'Back Store' })
    await page.getByRole('button', { name: 'Apply' }).click()
    await page.getByText('Store: Back Store').waitFor()
    await page.getByText('Palm Oil 5L').waitFor()
    expect(await page.getByText('Rice 50kg').count()).toBe(0)
    expect(served.service.requests.some((request) => request.path === '/stock-summary' && request.query.get('storeId') === '2')).toBe(true)
  })

  it('asks for a product first, opens a movement\'s transfer and receipt, and narrows by supplier', async () => {
    const { page } = browser
    await open('/reporting/inventoryreport/stocksummary')
    await page.getByText('Rice 50kg').waitFor()
    await page.getByRole('tab', { name: 'Details' }).click()
    const notice = page.getByRole('alertdialog', { name: 'No product selected' })
    await notice.getByText('Select a product row from the Summary tab first to view its transaction details.').waitFor()
    await notice.getByRole('button', { name: 'Got it' }).click()
    await page.getByText('Palm Oil 5L').click()
    const details = page.getByRole('region', { name: /P101 — Palm Oil 5L/ })
    await details.getByText('TR-700').click()
    const transfer = page.getByRole('dialog', { name: 'Transfer Details' })
    await transfer.getByText('Front Store → Back Store · In Transit · Ada Obi').waitFor()
    if (shots) await page.screenshot({ path: `${shots}/quillmar-stock-transfer-details.png` })
    await transfer.getByText('Product 1').waitFor()
    // Its totals are of the line shown.
    await transfer.getByText('Weekly top-up').waitFor()
    expect(await transfer.locator('.reports-facts').innerText()).toMatch(/Total Items\s+1\s+Total Qty\s+3\s+Net Value\s+\S*1,?500/)
    // Only the line that left the store.
    expect(await transfer.getByText('Product 2').count()).toBe(0)
    await page.keyboard.press('Escape')
    await details.getByText('R-201').click()
    const receipt = page.getByRole('dialog', { name: 'Receipt Details' })
    await receipt.getByText('Sales Items').waitFor()
    expect(await receipt.getByText('Payments').count()).toBe(0)
    await page.keyboard.press('Escape')
    await page.getByRole('tab', { name: 'Summary' }).click()
    await page.getByRole('button', { name: 'Toggle filters' }).click()
    await page.getByRole('dialog', { name: 'Filters' }).getByRole('combobox', { name: /^Supplier/ }).selectOption({ label: 'Acme Ltd' })
    await page.getByRole('button', { name: 'Apply' }).click()
    await page.getByText('Supplier: Acme Ltd').waitFor()
    await expect.poll(() => page.getByText('Palm Oil 5L').count()).toBe(0)
    await page.getByText('Rice 50kg').waitFor()
    expect(served.service.requests.some((request) => request.path === '/stock-summary/product-report' && request.query.get('supplierId') === '1')).toBe(true)
  })

  it('shows the stock summary failed, then empty after a retry', async () => {
    const { page } = browser
    served.service.setFault('GET /stock-summary', failure)
    await open('/reporting/inventoryreport/stocksummary')
    await page.getByText('Failed to load stock summary').waitFor({ timeout: 15_000 })
    served.service.setFault('GET /stock-summary', null)
    served.service.reports.empty.add('stock-summary')
    await page.getByRole('button', { name: 'Try Again' }).click()
    await page.getByText('No stock activity').waitFor()
  })

  it('values stock as at a date, merged per product and grouped, and refuses a date after today', async () => {
    const { page } = browser
    await open('/reporting/inventoryreport/stocksummary/valuation')
    await page.getByRole('heading', { name: 'Stock Valuation' }).waitFor()
    await page.getByRole('cell', { name: 'Rice 50kg' }).waitFor()
    // One store row of rice has no cost: the product shows none.
    expect(await page.getByRole('row', { name: /Rice 50kg/ }).getByRole('cell', { name: '—' }).count()).toBe(1)
    await page.getByRole('button', { name: 'Outlet', exact: true }).click()
    await page.getByRole('cell', { name: 'Main Street' }).waitFor()
    await page.getByRole('button', { name: 'Toggle filters' }).click()
    const tomorrow = new Date(Date.now() + 86_400_000)
    const date = `${String(tomorrow.getFullYear())}-${String(tomorrow.getMonth() + 1).padStart(2, '0')}-${String(tomorrow.getDate()).padStart(2, '0')}`
    await page.getByRole('dialog', { name: 'Filters' }).getByLabel('As at').fill(date)
    await page.getByRole('button', { name: 'Apply' }).click()
    await page.getByText('Select a valid As at date.').waitFor()
    await page.getByText('As at:', { exact: false }).first().waitFor()
  })

  it('opens a product\'s store rows, drills into a group and back, and narrows the valuation by brand', async () => {
    const { page } = browser
    await open('/reporting/inventoryreport/stocksummary/valuation')
    await page.getByRole('cell', { name: '▸ Rice 50kg' }).click()
    await page.getByRole('cell', { name: '↳ Harbour — Front Store' }).waitFor()
    await page.getByRole('cell', { name: '↳ Harbour — Back Store' }).waitFor()
    if (shots) await page.screenshot({ path: `${shots}/quillmar-valuation-store-rows.png` })
    await page.getByRole('button', { name: 'Outlet', exact: true }).click()
    await page.getByRole('cell', { name: 'Harbour', exact: true }).click()
    await page.getByText('Outlet: Harbour').waitFor()
    await page.getByRole('cell', { name: /Rice 50kg/ }).waitFor()
    expect(await page.getByRole('cell', { name: /Palm Oil 5L/ }).count()).toBe(0)
    // The drilled group's own figures, not the server's totals of every product.
    expect(await page.getByText('PRODUCTS').locator('..').textContent()).toMatch(/PRODUCTS\s*1(?!\d)/)
    await page.getByRole('button', { name: 'Back', exact: true }).click()
    await page.getByRole('cell', { name: 'Main Street' }).waitFor()
    await page.getByRole('button', { name: 'Outlet', exact: true }).click()
    await page.getByRole('button', { name: 'Report filters' }).click()
    await page.getByRole('dialog', { name: 'Filters' }).getByRole('listbox', { name: /^Brand/ }).selectOption({ label: 'Mama Gold' })
    await page.getByRole('button', { name: 'Apply' }).click()
    await page.getByText('Brand: Mama Gold').waitFor()
    await expect.poll(() => page.getByRole('cell', { name: /Palm Oil 5L/ }).count()).toBe(0)
    const asked = (path: string) => served.service.requests.filter((request) => request.path === path).at(-1)?.query.getAll('brandIds')
    expect(asked('/stock-summary/valuation/details')).toEqual(['1'])
    expect(asked('/stock-summary/valuation/totals')).toEqual(['1'])
  })

  it('loads the position report completely, filters by search and exports through the server', async () => {
    const { page } = browser
    await open('/reporting/inventoryreport/stocksummary/position')
    await page.getByRole('heading', { name: 'Stock Report — Position' }).waitFor()
    await page.getByText('Product 250', { exact: true }).waitFor()
    const pages = served.service.requests.filter((request) => request.path === '/stock-summary/position')
    expect(pages.length).toBeGreaterThanOrEqual(3)
    // A picture of the report with data, for a look, when asked for.
    const shot = process.env.QUILLMAR_REPORT_SHOT
    if (shot) await page.screenshot({ path: shot })
    await page.getByPlaceholder('Search this report').first().fill('Product 12')
    await page.getByText('Search: Product 12').waitFor()
    const download = page.waitForEvent('download')
    await page.getByRole('button', { name: 'Export all CSV' }).click()
    // The service's prepared file, fetched by the page and downloaded under the service's name.
    expect((await download).suggestedFilename()).toBe('stock-position-export.csv')
    await page.getByRole('button', { name: 'Export all CSV' }).waitFor({ state: 'visible' })
    await expect.poll(() => served.service.requests.filter((request) => request.path === '/reports/exports/export-1').length).toBeGreaterThanOrEqual(2)
    const queued = served.service.requests.find((request) => request.path === '/reports/exports')
    expect(JSON.parse(queued?.body ?? '{}')).toEqual({ report: 'stock-position', productSearch: 'Product 12' })
  })

  it('shows the reorder report empty, then its failure', async () => {
    const { page } = browser
    served.service.reports.empty.add('reorder')
    await open('/reporting/inventoryreport/stocksummary/reorder')
    await page.getByText('No products need reordering').waitFor()
    await page.getByText('Stock levels are above their reorder thresholds.').waitFor()
    served.service.reports.empty.clear()
    served.service.setFault('GET /stock-summary/reorder', failure)
    await page.getByRole('link', { name: 'Stock Summary' }).waitFor()
    // Another report first, shown before going back: two addresses pushed at once
    // reach the router as one, and the reorder page would never load again.
    await open('/reporting/inventoryreport/stocksummary/transfers')
    await page.getByRole('heading', { name: 'Stock Report — Transfers' }).waitFor()
    await open('/reporting/inventoryreport/stocksummary/reorder')
    await page.getByText('Failed to load the reorder report.', { exact: false }).waitFor({ timeout: 20_000 })
  })
})

describe('sales and transaction reports in Chromium', () => {
  it('drills from a summary group into its details with a pinned chip, and back', async () => {
    const { page } = browser
    await open('/reporting/transactionsreport/summary')
    await page.getByRole('heading', { name: 'Transactions Report' }).waitFor()
    await page.getByText('Main Street').click()
    await page.getByText('Outlet: Main Street').waitFor()
    // Only Main Street's transactions: the first generated one is Harbour's.
    await page.getByText('R-5001').waitFor()
    expect(await page.getByText('R-5000', { exact: true }).count()).toBe(0)
    await page.getByRole('button', { name: 'Remove Outlet filter' }).click()
    await page.getByRole('tab', { name: /Summary/ }).waitFor()
    expect(await page.getByText('Outlet: Main Street').count()).toBe(0)
  })

  it('narrows the transactions by store and payment type, groups the details and shows the visuals', async () => {
    const { page } = browser
    await open('/reporting/transactionsreport/summary')
    await page.getByRole('heading', { name: 'Transactions Report' }).waitFor()
    await page.getByRole('button', { name: 'Report filters' }).click()
    const dialog = page.getByRole('dialog', { name: 'Filters' })
    await dialog.getByRole('listbox', { name: /^Store/ }).selectOption({ label: 'Front Store' })
    await dialog.getByRole('listbox', { name: /^Staff/ }).selectOption([{ label: 'Ada Obi' }, { label: 'Mary Eze' }])
    await dialog.getByRole('checkbox', { name: 'Card', exact: true }).check()
    await dialog.getByRole('button', { name: 'Apply' }).click()
    await page.getByText('Store: Front Store').waitFor()
    await page.getByText('Staff: Ada Obi, Mary Eze').waitFor()
    await page.getByText('Payment type: Card').waitFor()
    await expect.poll(() => served.service.requests.some((request) => request.path === '/reports/transactions-page' && request.query.getAll('storeIds').join() === '1' && request.query.getAll('staffIds').join() === '1,3')).toBe(true)
    if (shots) await page.screenshot({ path: `${shots}/quillmar-transactions-filters.png` })
    await page.getByRole('tab', { name: 'Visuals' }).click()
    await page.getByText('Payment mix').waitFor()
    await page.getByText('Top transaction groups').waitFor()
    await page.getByRole('img', { name: /^Last \d+ periods$/ }).waitFor()
    await page.getByRole('tab', { name: 'Details' }).click()
    await page.getByRole('button', { name: 'Staff', exact: true }).click()
    await page.getByRole('columnheader', { name: 'Staff' }).waitFor()
    await page.getByRole('cell', { name: 'Ada Obi' }).waitFor()
    const details = served.service.requests.filter((request) => request.path === '/reports/transaction-details')
    expect(details.at(-1)?.query.getAll('staffIds')).toEqual(['1', '3'])
    await page.getByRole('button', { name: 'Remove Payment type filter' }).click()
    expect(await page.getByText('Payment type: Card').count()).toBe(0)
  })

  it('keeps a user bound to one store to it, takes a period of its own and hands both to the analyst', async () => {
    const { page } = browser
    served.service.reports.userStoreId = 2
    await open('/reporting/transactionsreport/summary')
    await page.getByRole('heading', { name: 'Transactions Report' }).waitFor()
    await page.getByText('Store: Back Store').waitFor()
    expect(await page.getByRole('button', { name: 'Remove Store filter' }).count()).toBe(0)
    await expect.poll(() => served.service.requests.some((request) => request.path === '/reports/transactions-page' && request.query.get('storeId') === '2' && request.query.getAll('storeIds').join() === '2')).toBe(true)
    await page.getByRole('button', { name: 'Report filters' }).click()
    const choices = page.getByRole('dialog', { name: 'Filters' })
    expect(await choices.getByRole('listbox', { name: /^Store/ }).locator('option').allTextContents()).toEqual(['Back Store'])
    await choices.getByRole('listbox', { name: /^Staff/ }).selectOption({ label: 'Ada Obi' })
    await choices.getByRole('button', { name: 'Apply' }).click()
    await page.getByText('Staff: Ada Obi').waitFor()
    await expect.poll(() => served.service.requests.some((request) => request.path === '/reports/transactions-page' && request.query.getAll('staffIds').join() === '1' && request.query.getAll('storeIds').join() === '2')).toBe(true)
    await page.getByLabel('From', { exact: true }).fill('2026-03-01T08:00')
    await page.getByText(/^Period: 01\/03\/2026 08:00 – /).waitFor()
    if (shots) await page.screenshot({ path: `${shots}/quillmar-transactions-period.png` })
    await expect.poll(() => served.service.requests.some((request) => request.path === '/reports/transactions-page' && request.query.get('from') === '2026-03-01T08:00:00')).toBe(true)
    await page.getByRole('button', { name: 'Analyze with AI' }).click()
    await page.getByPlaceholder('Ask AI...').fill('Which payment leads?')
    await page.keyboard.press('Enter')
    await page.getByText('Card payments lead this period.').waitFor()
    const asked = served.service.requests.filter((request) => request.path === '/ai/chat/transactions').at(-1)
    const body = JSON.parse(asked?.body ?? '{}') as { from: string; storeId: string; storeNames: string[]; pageContext: { filters: { storeNames: string[]; from: string } } }
    expect(body).toMatchObject({ from: '2026-03-01T08:00:00', storeId: '2', storeNames: ['Back Store'] })
    expect(body.pageContext.filters).toMatchObject({ from: '2026-03-01T08:00:00', storeNames: ['Back Store'] })
    await page.getByRole('button', { name: 'Remove Period filter' }).click()
    expect(await page.getByText(/^Period: /).count()).toBe(0)
  })

  it('shows the sales report empty and failed', async () => {
    const { page } = browser
    served.service.reports.empty.add('sales')
    await open('/reporting/salesreport/allsales')
    await page.getByText('No sales', { exact: true }).waitFor()
    served.service.setFault('GET /reports/sales-page', failure)
    await page.getByRole('combobox').selectOption('staff')
    await page.getByText('Failed to load sales').waitFor()
  })
})

describe('the sales comparison in Chromium', () => {
  it('starts empty, compares the chosen periods, stops at twelve and shows a failure', async () => {
    const { page } = browser
    await open('/reporting/salesreport/comparison')
    await page.getByText('Choose periods to compare').waitFor()
    await page.getByText('Add up to 12 periods, then select Compare.').waitFor()
    await page.getByRole('button', { name: 'Add period (2/12)' }).click()
    await page.getByRole('group', { name: 'Period 3' }).waitFor()
    await page.getByRole('button', { name: 'Compare' }).click()
    await page.getByText('HIGHEST PERIOD').waitFor()
    await page.getByRole('img', { name: 'Period comparison' }).waitFor()
    const sent = served.service.requests.find((request) => request.path === '/reports/sales-comparison')
    expect((JSON.parse(sent?.body ?? '{}') as { periods: { label: string }[] }).periods.map((period) => period.label)).toEqual(['Current month', 'Previous month', 'Period 3'])
    for (let count = 3; count < 12; count += 1) await page.getByRole('button', { name: `Add period (${String(count)}/12)` }).click()
    expect(await page.getByRole('button', { name: 'Add period (12/12)' }).isDisabled()).toBe(true)
    served.service.setFault('POST /reports/sales-comparison', failure)
    await page.getByRole('button', { name: 'Compare' }).click()
    await page.getByText('Failed to compare sales periods.', { exact: false }).waitFor()
  })
})

describe('finance, staff and catalogue reports in Chromium', () => {
  it('prints a payment of the payments report through the browser print dialog', async () => {
    const { page } = browser
    // The print dialog of every frame only records the document it would print.
    await page.addInitScript(() => {
      window.print = () => {
        const top = window.top as unknown as { __printed?: string[] }
        top.__printed = [...(top.__printed ?? []), document.documentElement.outerHTML]
      }
    })
    await page.evaluate(() => { localStorage.setItem('receiptFormat', 'standard') })
    await open('/reporting/transactionsreport/payments')
    await page.getByRole('heading', { name: 'Payments Report' }).waitFor()
    await page.getByRole('cell', { name: 'Cash', exact: true }).click()
    // The first generated payment, a cash one: today's cash sales are listed above it.
    await page.getByRole('row').filter({ hasText: 'R-5000' }).getByRole('button', { name: 'Print Payment' }).click()
    await page.waitForFunction(() => ((window as unknown as { __printed?: string[] }).__printed ?? []).length === 1)
    const [printed] = await page.evaluate(() => (window as unknown as { __printed: string[] }).__printed)
    expect(printed).toContain('Payment Receipt')
    expect(printed).toContain('<dt>Payment</dt><dd>1</dd>')
    expect(printed).toContain('width: 210mm')
    expect(await page.getByRole('alert').count()).toBe(0)
  })

  it('opens a catalogue kind from the address and removes the parameter', async () => {
    const { page } = browser
    await open('/reporting/inventory/reports?kind=orders')
    await page.getByRole('heading', { name: 'Inventory Reports — Orders' }).waitFor()
    expect(new URL(page.url()).search).toBe('')
    await page.getByText('Product 1', { exact: true }).waitFor()
  })

  it('limits the transaction ledger to one transactor from the address, with its balance column', async () => {
    const { page } = browser
    await open('/reporting/accounts/ledgers?transactorId=1&customerName=Bisi%20Foods')
    await page.getByRole('heading', { name: 'Transaction Ledger' }).waitFor()
    await page.getByText('Transactor: Bisi Foods').waitFor()
    await page.getByRole('columnheader', { name: 'Balance' }).waitFor()
    expect(served.service.requests.filter((request) => request.path === '/reports/finance/transaction-ledger-page').at(-1)?.query.get('transactorId')).toBe('1')
    await page.getByRole('button', { name: 'Remove Transactor filter' }).click()
    await expect.poll(() => page.getByRole('columnheader', { name: 'Balance' }).count()).toBe(0)
  })

  it('narrows a statement to chosen outlets and compares them side by side', async () => {
    const { page } = browser
    await open('/reporting/accounts/statements?kind=income-statement')
    await page.getByRole('heading', { name: 'Income Statement' }).waitFor()
    await page.getByRole('listbox', { name: 'Outlets' }).selectOption([{ label: 'Harbour' }, { label: 'Main Street' }])
    await page.getByRole('checkbox', { name: 'Compare outlets side by side' }).check()
    await page.getByRole('table', { name: 'Outlet comparison' }).getByText('Main Street').waitFor()
    const asked = served.service.requests.filter((request) => request.path === '/reports/finance/income-statement-page').at(-1)
    expect(asked?.query.getAll('outletIds')).toEqual(['1', '2'])
    expect(asked?.query.get('compareOutlets')).toBe('true')
  })

  it('shows the statements with their check, an empty staff report and a failed trial balance', async () => {
    const { page } = browser
    await open('/reporting/accounts/statements?kind=trial-balance')
    await page.getByRole('heading', { name: 'Trial Balance' }).waitFor()
    await page.getByText('Check: Balanced').waitFor()
    served.service.reports.empty.add('staff-staff-list')
    await open('/reporting/staff/reports')
    await page.getByText('No staff list records').waitFor()
    served.service.setFault('GET /reports/finance/trial-balance-page', failure)
    await open('/reporting/accounts/statements?kind=trial-balance')
    await page.getByText('Failed to load trial balance.', { exact: false }).waitFor()
  })

  it('shows an activity report\'s cards on its Summary tab and its records on the Details tab, then a failure of the details', async () => {
    const { page } = browser
    await open('/reporting/transactionsreport/discounts')
    await page.getByRole('heading', { name: 'Discounts Report' }).waitFor()
    await page.getByText('RECORDS').waitFor()
    await page.getByRole('tab', { name: 'Details (20)' }).click()
    await page.getByRole('cell', { name: 'R-5000' }).waitFor()
    expect(await page.getByText('RECORDS').count()).toBe(0)
    if (shots) await page.screenshot({ path: `${shots}/quillmar-activity-details.png` })
    await page.getByRole('tab', { name: 'Summary' }).click()
    await page.getByText('DISCOUNT', { exact: true }).waitFor()
    expect(await page.getByRole('cell', { name: 'R-5000' }).count()).toBe(0)
    served.service.setFault('GET /reports/activity/refunds-details', failure)
    await open('/reporting/transactionsreport/refunds')
    await page.getByText('Failed to load refunds report details.', { exact: false }).waitFor()
  })
})
