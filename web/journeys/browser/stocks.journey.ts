import { readFile } from 'node:fs/promises'
import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { accessibilityProblems } from '../support/accessibility.ts'
import { openWindowPage, type Chromium } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { stockData } from '../../src/features/catalogue/stock/stockFakeRoutes.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'
import { readAs } from '../support/isolation.ts'

const served = servedPage({ cuttingProxy: true })
let chromium: Chromium | null = null
let page: Page

async function openStocksAs(user: string): Promise<void> {
  ;({ chromium, page } = await openWindowPage())
  await signInToSolo(page, served.site.origin, user)
  await openPath(page, '/operations/stocks/stocks')
  await page.getByRole('heading', { name: 'Store Stocks' }).waitFor()
  await page.getByText('Sugar, brown 1kg').first().waitFor()
}

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const isoToday = (): string => {
  const now = new Date()
  return `${String(now.getFullYear())}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`
}

describe('the stock list in Chromium', () => {
  // Ada holds no cost role: the list and its export leave costs out.
  beforeEach(() => openStocksAs('ada'))

  it('sums one outlet and exports it without costs, quoting only the cells that need it', async () => {
    await page.getByRole('button', { name: 'Toggle filters' }).click()
    const filters = page.getByRole('dialog', { name: 'Filters' })
    await filters.getByLabel('Outlet').selectOption({ label: 'Outlet 1' })
    await filters.getByRole('button', { name: 'Apply' }).click()
    await page.getByText('Outlet: Outlet 1').waitFor()
    // Sugar holds 3 in outlet 1 against a reorder level of 3; its 20 at the kiosk do not count.
    await page.getByRole('tab', { name: /Low Stock/ }).click()
    await page.getByText('Sugar, brown 1kg').waitFor()
    expect(await page.getByText('Milk 1L').count()).toBe(0)
    await page.getByRole('tab', { name: /^All/ }).click()
    expect(await page.getByText('Cost', { exact: true }).count()).toBe(0)

    const download = page.waitForEvent('download')
    await page.getByRole('button', { name: 'Export to CSV' }).click()
    const file = await download
    expect(file.suggestedFilename()).toBe(`stocks-${isoToday()}.csv`)
    const lines = (await readFile(await file.path(), 'utf8')).split('\n')
    expect(lines[0]).toBe('Product ID,Code,Description,Category,Department,Manufacturer,Last Supplier,Selling Price,Markup %,Margin %,Total Qty,Reorder Qty,On Order,In Order,Validity (days),Status,Shop Floor,Back Store')
    expect(lines).toContain('104,SGR1,"Sugar, brown 1kg",Dry goods,Grocery,,,1400,-6.67,-7.14,3,3,,,200,Low,3,0')
    expect(lines).toContain('102,BRD,Bread loaf,Bakery,Grocery,,,800,33.33,25,12,0,,,3,OK,12,0')
  })

  it('keeps the products of the chosen attribute items', async () => {
    await page.getByRole('button', { name: 'Toggle filters' }).click()
    const filters = page.getByRole('dialog', { name: 'Filters' })
    // Milk carries the size L, sugar the colour Blue, bread no attribute.
    await filters.getByRole('group', { name: 'Attribute: Size' }).getByLabel('L', { exact: true }).check()
    await filters.getByRole('group', { name: 'Attribute: Colour' }).getByLabel('Blue').check()
    await filters.getByRole('button', { name: 'Apply' }).click()
    await page.getByText('Attribute: L, Blue').waitFor()
    await page.getByText('Sugar, brown 1kg').first().waitFor()
    await page.getByText('Milk 1L').first().waitFor()
    expect(await page.getByText('Bread loaf').count()).toBe(0)
  })

  it("sets the category of two chosen rows through the catalogue's bulk bar", async () => {
    await page.getByLabel(readAs('Select Bread loaf')).check()
    await page.getByLabel(readAs('Select Milk 1L')).check()
    const bar = page.getByRole('toolbar', { name: 'Selected products' })
    await bar.getByText('2 products selected').waitFor()
    await bar.getByRole('button', { name: 'Category' }).click()
    await page.getByRole('dialog', { name: 'Set Category' }).getByRole('option', { name: 'Clothing' }).click()
    await toast(page, 'Category set to "Clothing" on 2 products.').waitFor()
    const sent = served.service.screens.catalogue.writes.filter((write) => write.path === '/products/bulk/category')
    expect(sent.map((write) => write.body)).toMatchObject([{ productIds: [101, 102], categoryId: 3 }])
    expect(await bar.count()).toBe(0)
  })

  it("opens a row's editor under the stock list and comes back to the list as it was", async () => {
    await page.getByPlaceholder('Search description, code or tags...').fill('milk')
    await page.getByRole('button', { name: readAs('Actions for Milk 1L') }).click()
    await page.getByRole('menuitem', { name: 'Edit Product' }).click()
    await page.getByRole('heading', { name: 'Edit Product' }).waitFor()
    expect(new URL(page.url()).pathname).toBe('/operations/stocks/stocks/edit/101')
    await page.screenshot({ path: `${await screenshotFolder('chromium')}/stocks-edit-1280.png` })
    await page.getByRole('button', { name: 'Cancel' }).click()
    await page.getByRole('heading', { name: 'Store Stocks' }).waitFor()
    expect(new URL(page.url()).pathname).toBe('/operations/stocks/stocks')
    expect(await page.getByPlaceholder('Search description, code or tags...').inputValue()).toBe('milk')
    expect(await page.getByText('Bread loaf').count()).toBe(0)
  })

  it('reads well at the laptop and phone sizes without serious accessibility faults', async () => {
    const folder = await screenshotFolder('chromium')
    for (const size of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
      await page.setViewportSize(size)
      await page.getByText('Sugar, brown 1kg').first().waitFor()
      await page.getByLabel(readAs('Select Milk 1L')).check()
      await page.getByRole('toolbar', { name: 'Selected products' }).waitFor()
      await page.screenshot({ path: `${folder}/stocks-${String(size.width)}.png` })
      expect(await accessibilityProblems(page)).toEqual([])
      await page.getByLabel(readAs('Select Milk 1L')).uncheck()
    }
    await page.setViewportSize({ width: 1280, height: 800 })
    await page.getByRole('button', { name: 'Toggle filters' }).click()
    await page.getByRole('dialog', { name: 'Filters' }).getByRole('group', { name: 'Attribute: Size' }).waitFor()
    await page.screenshot({ path: `${folder}/stocks-filters-1280.png` })
    expect(await accessibilityProblems(page)).toEqual([])
  })
})

// The service knows an adjustment by no key: after a lost reply the page reads
// the store's quantity back and sends nothing again.
const RecordedAdjustment = 'No answer came back, but the service holds it. It was recorded. Stock of "Milk 1L" adjusted by 2.'

async function adjustMilkInBackStore(): Promise<void> {
  await page.getByRole('button', { name: readAs('Actions for Milk 1L') }).click()
  await page.getByRole('menuitem', { name: 'Adjust Stock' }).click()
  const dialog = page.getByRole('dialog', { name: 'Adjust Stock' })
  await dialog.getByRole('option', { name: 'Damaged' }).waitFor({ state: 'attached' })
  await dialog.getByLabel('Store').selectOption({ label: 'Back Store' })
  await dialog.getByLabel('Adjust By').fill('2')
  await dialog.getByRole('button', { name: 'Save Adjustment' }).click()
}

describe("the stock list's row menu in Chromium", () => {
  // The cataloguer may delete products, change prices, see costs and adjust stock.
  beforeEach(async () => {
    Object.assign(served.service.screens.catalogue.stock, stockData())
    await openStocksAs('cataloguer')
  })

  it('adjusts stock from a row once although the reply is lost, and asks before deleting', async () => {
    const stock = served.service.screens.catalogue.stock
    served.proxy?.cutNext('POST /stocks/adjustments', 'half-body')
    await adjustMilkInBackStore()
    await toast(page, RecordedAdjustment).waitFor()
    expect(stock.adjustments).toHaveLength(1)
    expect(stock.adjustments[0]).toMatchObject({ productId: 101, storeId: 1, adjustBy: 2 })
    // The list reads the new figure: 10 in the back store and 2 more make 16.5 in all.
    await page.getByText('16.5').first().waitFor()

    await page.getByRole('button', { name: readAs('Actions for Milk 1L') }).click()
    await page.getByRole('menuitem', { name: 'Delete Product' }).click()
    const asking = page.getByRole('alertdialog')
    await asking.getByText(readAs('Delete "Milk 1L"? This cannot be undone.')).waitFor()
    await asking.getByRole('button', { name: 'Cancel' }).click()
    expect(served.service.screens.catalogue.writes.filter((write) => write.path.startsWith('/products/101'))).toHaveLength(0)
  })

  // Cut after the service applied it, where the browser sends nothing again on
  // its own; the user then reloads the list and opens the adjustment again.
  it.each<Cut>(['after-headers', 'half-body'])('an adjustment whose reply is cut %s: one record, and the list shows it', async (cut) => {
    const stock = served.service.screens.catalogue.stock
    const sent: unknown[] = []
    page.on('request', (request) => {
      if (request.method() === 'POST' && new URL(request.url()).pathname === '/stocks/adjustments') sent.push(request.postDataJSON())
    })
    served.proxy?.cutNext('POST /stocks/adjustments', cut)
    await adjustMilkInBackStore()
    await toast(page, RecordedAdjustment).waitFor()
    expect(await page.getByRole('dialog', { name: 'Adjust Stock' }).count()).toBe(0)

    await page.reload()
    await page.getByText('16.5').first().waitFor()
    await page.getByRole('button', { name: readAs('Actions for Milk 1L') }).click()
    await page.getByRole('menuitem', { name: 'Adjust Stock' }).click()
    const dialog = page.getByRole('dialog', { name: 'Adjust Stock' })
    await dialog.getByLabel('Store').selectOption({ label: 'Back Store' })
    expect(await dialog.getByLabel('Current Qty').inputValue()).toBe('12')
    expect(await dialog.getByText('Not confirmed').count()).toBe(0)

    expect(stock.adjustments).toEqual([expect.objectContaining({ productId: 101, storeId: 1, adjustBy: 2 })])
    expect(sent).toHaveLength(1)
    expect(sent[0]).toEqual({ productId: 101, storeId: 1, adjustBy: 2, adjustmentTypeId: 1, cost: 900, remarks: null, idempotencyKey: expect.any(String) as string })
  })
})
