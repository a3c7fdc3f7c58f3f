import { describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { addDemoBusiness, DemoBusinessId, DemoManager, DemoUser } from '../fakeService/demoBusiness.ts'
import { ShopStoreId } from '../fakeService/demoStock.ts'
import { moveStock } from '../../src/test/business/stockBook.ts'
import type { FakeSale } from '../../src/features/sales/fakeService/fakeSalesBook.ts'
import { browserPage } from '../support/browserPage.ts'
import { capturePrints } from '../support/printCapture.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath } from '../support/signedIn.ts'
import { productTile } from '../support/till.ts'
import { join } from 'node:path'
import { readAs } from '../support/isolation.ts'

// The demonstration business agrees with itself: what the till sells is what
// the back office lists, reports, refunds from and counts in the cashier's cash.

const served = servedPage({ prepare: addDemoBusiness })
const browser = browserPage(capturePrints, { size: { width: 1280, height: 800 } })

const shot = async (page: Page, name: string): Promise<void> => {
  await page.screenshot({ path: join(await screenshotFolder('chromium'), `${name}.png`) })
}

// Signs in to the demo's business at its first outlet; after a sign-out the page already knows both.
async function signIn(page: Page, account: { username: string; password: string }): Promise<void> {
  const business = page.getByPlaceholder('Business ID')
  const username = page.getByPlaceholder('Enter your username')
  await business.or(username).first().waitFor()
  if (await business.isVisible()) {
    await business.fill(DemoBusinessId)
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: 'Demo Outlet' }).click()
    await page.getByRole('button', { name: 'Select Outlet' }).click()
  }
  await username.fill(account.username)
  await page.getByPlaceholder('Enter your password').fill(account.password)
  await page.getByRole('button', { name: 'Sign In' }).click()
  await page.getByRole('navigation', { name: 'Sections', includeHidden: true }).waitFor()
}

async function signOut(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'User menu' }).click()
  await page.getByRole('menuitem', { name: 'Sign Out' }).click()
}

// The signed-in cashier sells one Golden Rice 250g #1 for 500 in cash; the sale as the service holds it.
async function sellRice(page: Page): Promise<FakeSale> {
  const held = served.service.sales.book.sales.length
  await openPath(page, '/sales/sales/index')
  await page.getByRole('radio', { name: /Main Store/ }).click()
  await page.getByRole('button', { name: 'Confirm Selection' }).click()
  await productTile(page, 'Golden Rice 250g #1').click()
  await page.getByRole('button', { name: /^Checkout/ }).click()
  const checkout = page.getByRole('dialog', { name: 'Checkout' })
  await checkout.getByRole('button', { name: 'Cash', exact: true }).click()
  await page.keyboard.type('500')
  await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
  await checkout.getByRole('button', { name: 'Complete Sale' }).click()
  await page.getByRole('heading', { name: 'Sale Completed!' }).waitFor()
  await page.getByRole('button', { name: 'New Sale' }).click()
  expect(served.service.sales.book.sales).toHaveLength(held + 1)
  return served.service.sales.book.sales[held]
}

const paidOf = (sale: FakeSale): number => (sale.request.payments as { amount: number }[]).reduce((sum, payment) => sum + payment.amount, 0)
const moneyOf = (amount: number): string => `₦${amount.toLocaleString('en-US', { minimumFractionDigits: 2 })}`

const pad = (value: number): string => String(value).padStart(2, '0')
const dayOf = (date: Date): string => `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`

// The transactions summary's row of the demo's outlet, by its columns; none when the outlet sold nothing.
async function outletFigures(page: Page): Promise<{ count: string; amount: string } | null> {
  await page.getByRole('heading', { name: 'Transactions Report' }).waitFor()
  const settled = page.getByRole('row').filter({ hasText: 'Demo Outlet' }).or(page.getByText('No transactions', { exact: true }))
  await settled.first().waitFor()
  const row = page.getByRole('row').filter({ hasText: 'Demo Outlet' })
  if ((await row.count()) === 0) return null
  const cells = await row.getByRole('cell').allTextContents()
  return { count: cells[1], amount: cells[2] }
}

describe('the demonstration business', () => {
  it('lists the till’s products in the manager’s products list', async () => {
    const { page } = browser
    await page.goto(served.site.origin)
    await signIn(page, DemoManager)
    await page.goto(`${served.site.origin}/administrative/products/products`)
    const sold = served.service.sales.products.filter((item) => item.type === 0)
    await page.getByText(`All (${String(sold.length)})`, { exact: true }).waitFor()
    await page.getByText(sold[0].description, { exact: true }).waitFor()
    await shot(page, 'demo-products')
    const last = sold[sold.length - 1]
    await page.getByPlaceholder('Search products by name, code, category…').fill(last.code)
    await page.getByText(last.description, { exact: true }).waitFor()
  })

  it('lets the manager find each back-office area by its name on the home pages and open it', async () => {
    const { page } = browser
    await page.goto(served.site.origin)
    await signIn(page, DemoManager)
    const areas = [
      { home: '/operations', query: 'purchase', title: 'Stock Purchases', opens: '/operations/stocks/posting' },
      { home: '/operations', query: 'transfer', title: 'Outlet Transfers', opens: '/operations/stocks/outlettransfer' },
      { home: '/operations', query: 'expense', title: 'Pending Expenses', opens: '/operations/expenses/pending' },
      { home: '/operations', query: 'payroll', title: 'Payroll', opens: '/operations/payroll' },
      { home: '/operations', query: 'clinic', title: 'Clinic Appointments', opens: '/operations/clinic/appointments' },
      { home: '/operations', query: 'housekeeping', title: 'Housekeeping', opens: '/operations/hotelfrontdesk/housekeeping' },
      { home: '/administrative', query: 'room', title: 'Room Management', opens: '/administrative/properties/managerooms' },
      { home: '/sales', query: 'order desk', title: 'Order Desk', opens: '/sales/brisklane/orders' },
    ]
    for (const { home, query, title, opens } of areas) {
      await openPath(page, home)
      await page.getByText('Start typing to search menu items').waitFor()
      await page.keyboard.type(query)
      await page.getByText(`Searching for: ${query}`).waitFor()
      await page.getByRole('button', { name: new RegExp(`^${title}`) }).first().click()
      await page.waitForURL((url) => url.pathname.startsWith(opens))
      // A screen the manager may not open would send him back to the dashboard.
      await page.waitForTimeout(300)
      expect(new URL(page.url()).pathname, title).toMatch(new RegExp(`^${opens}`))
      expect(await page.getByText('Access Restricted').count(), title).toBe(0)
    }
  })

  it('shows a sale made at the till in the transactions report, the refund lookup and the cashier’s cash', async () => {
    const { page } = browser
    await page.goto(served.site.origin)
    await signIn(page, DemoUser)
    const sale = await sellRice(page)
    expect(sale.cashierName).toBe('Demo Cashier')
    const money = moneyOf(paidOf(sale))

    // The manager finds it among the transactions, with its cashier.
    await signOut(page)
    await signIn(page, DemoManager)
    await openPath(page, '/reporting/transactionsreport/summary')
    await page.getByRole('heading', { name: 'Transactions Report' }).waitFor()
    await page.getByRole('tab', { name: 'Details' }).click()
    const row = page.getByRole('row').filter({ hasText: sale.receiptNo })
    await row.getByRole('cell', { name: 'Demo Cashier' }).waitFor()
    await row.getByRole('cell', { name: money }).first().waitFor()
    expect(await page.getByRole('row').count()).toBe(2)
    await shot(page, 'demo-transactions-report')

    // The refund lookup finds its line.
    await openPath(page, '/sales/sales/refund')
    await page.getByRole('button', { name: 'New Refund' }).click()
    await page.getByLabel('Receipt number').fill(sale.receiptNo)
    await page.getByRole('button', { name: 'Look Up' }).click()
    await page.getByRole('button', { name: readAs('More of Golden Rice 250g #1') }).waitFor()
    await shot(page, 'demo-refund-lookup')

    // The cashier's cash today is the sale's cash.
    await openPath(page, '/operations/cashcontrol/evacuate')
    const card = page.getByRole('article').filter({ hasText: 'Demo Cashier' })
    await card.getByRole('definition').first().waitFor()
    expect(await card.getByRole('term').allTextContents()).toContain('Cash')
    await expect.poll(() => card.locator('dt:text-is("Cash") + dd').textContent()).toBe(money)
    await card.scrollIntoViewIfNeeded()
    await shot(page, 'demo-cash-evacuation')
  })

  it('adds a sale made at the till to its outlet in today\'s transactions summary, and not to a period that ends yesterday', async () => {
    const { page } = browser
    await page.goto(served.site.origin)
    await signIn(page, DemoManager)
    await openPath(page, '/reporting/transactionsreport/summary')
    const before = await outletFigures(page)
    await signOut(page)

    await signIn(page, DemoUser)
    const sale = await sellRice(page)
    expect(sale.outletName).toBe('Demo Outlet')
    await signOut(page)

    // A fresh page: the one before keeps the summary it was shown for minutes.
    await page.goto(served.site.origin)
    await signIn(page, DemoManager)
    await openPath(page, '/reporting/transactionsreport/summary')
    const amountBefore = before === null ? 0 : Number(before.amount.replace(/[^\d.]/g, ''))
    await expect.poll(() => outletFigures(page)).toEqual({ count: String(Number(before?.count ?? 0) + 1), amount: moneyOf(amountBefore + paidOf(sale)) })
    await shot(page, 'demo-transactions-summary')

    // Yesterday's transactions hold none of today's sales.
    const yesterday = dayOf(new Date(Date.now() - 86_400_000))
    await page.getByLabel('From', { exact: true }).fill(`${yesterday}T00:00`)
    await page.getByLabel('To', { exact: true }).fill(`${yesterday}T23:59`)
    await page.getByText(/^Period: /).waitFor()
    await page.getByText('No transactions', { exact: true }).waitFor()
    expect(await page.getByRole('row').filter({ hasText: 'Demo Outlet' }).count()).toBe(0)
    await shot(page, 'demo-transactions-yesterday')
    expect(served.service.requests.some((request) => request.path === '/reports/transactions-page' && request.query.get('to') === `${yesterday}T23:59:59`)).toBe(true)
  })

  it('narrows the transactions report by the till\'s cashier and outlet, and shows the till\'s cash in the payments summary by payment type', async () => {
    const { page } = browser
    // The journeys before have sold the shelf's rice: a delivery puts some back.
    const rice = served.service.sales.products.find((item) => item.description === 'Golden Rice 250g #1')
    const { stock } = served.service.sales
    if (rice && stock) moveStock(stock, rice.itemId, ShopStoreId, 10, 'supply')
    await page.goto(served.site.origin)
    await signIn(page, DemoUser)
    const sale = await sellRice(page)
    await signOut(page)
    const sales = served.service.sales.book.sales
    const cash = sales.flatMap((held) => held.request.payments as { type: number; amount: number }[]).filter((payment) => payment.type === 0).reduce((sum, payment) => sum + payment.amount, 0)
    expect(cash).toBeGreaterThan(0)

    await page.goto(served.site.origin)
    await signIn(page, DemoManager)
    await openPath(page, '/reporting/transactionsreport/summary')
    const choose = async (list: RegExp, label: string): Promise<void> => {
      await page.getByRole('button', { name: 'Report filters' }).click()
      const dialog = page.getByRole('dialog', { name: 'Filters' })
      await dialog.getByRole('listbox', { name: list }).selectOption({ label })
      await dialog.getByRole('button', { name: 'Apply' }).click()
    }
    // The till's cashier: every sale of the demo's till, none of another's.
    await choose(/^Staff/, 'Demo Cashier')
    await page.getByText('Staff: Demo Cashier').waitFor()
    await expect.poll(() => outletFigures(page)).toEqual({ count: String(sales.length), amount: moneyOf(sales.reduce((sum, held) => sum + paidOf(held), 0)) })
    await page.getByRole('tab', { name: 'Details' }).click()
    await page.getByRole('row').filter({ hasText: sale.receiptNo }).waitFor()
    await page.getByRole('tab', { name: 'Summary' }).click()
    // Another outlet beside the cashier: the till's sales are neither listed nor counted.
    await choose(/^Outlet/, 'Harbour Road')
    await page.getByText('Outlet: Harbour Road').waitFor()
    await page.getByText('No transactions', { exact: true }).waitFor()
    await shot(page, 'demo-transactions-other-outlet')

    // The payments summary by payment type: the till's cash under "Cash", and only cash behind it.
    await openPath(page, '/reporting/transactionsreport/payments')
    await page.getByRole('heading', { name: 'Payments Report' }).waitFor()
    const row = page.getByRole('row').filter({ has: page.getByRole('cell', { name: 'Cash', exact: true }) })
    await row.getByRole('cell', { name: moneyOf(cash) }).first().waitFor()
    expect(await page.getByRole('cell', { name: 'Demo Outlet' }).count()).toBe(0)
    await shot(page, 'demo-payments-summary')
    await row.click()
    await page.getByText('Payment Type: Cash').waitFor()
    await page.getByRole('row').filter({ hasText: sale.receiptNo }).getByRole('cell', { name: moneyOf(paidOf(sale)) }).waitFor()
    expect(served.service.requests.some((request) => request.path === '/reports/payment-details' && request.query.get('typeId') === '0')).toBe(true)

    // The sales summary's profit is the till's net sales less what the catalogue says its goods cost.
    const lines = served.service.sales.book.tillSales().flatMap((held) => held.lines)
    const net = lines.reduce((sum, line) => sum + line.quantity * line.unitPrice * (1 - line.percentDiscount / 100), 0)
    const cost = lines.reduce((sum, line) => sum + line.quantity * (line.unitCost ?? Number.NaN), 0)
    expect(cost).toBeGreaterThan(0)
    await openPath(page, '/reporting/salesreport/allsales')
    await page.getByRole('heading', { name: 'Sales Report' }).waitFor()
    const store = page.getByRole('row').filter({ hasText: 'Main Store' })
    await store.waitFor()
    const cells = await store.getByRole('cell').allTextContents()
    expect(cells.slice(-2)).toEqual([moneyOf(net), moneyOf(net - cost)])
    await shot(page, 'demo-sales-summary')
  })
})
