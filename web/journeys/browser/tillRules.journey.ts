import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { join } from 'node:path'
import { launchChromium } from '../support/chromium.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { toast } from '../support/toasts.ts'
import { openTill, productTile, TillProduct } from '../support/till.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'
import { readAs } from '../support/isolation.ts'

// The till's own rules in Chromium: the scanner, the filters, the keypad and
// the outlet's limits, and what the cashier sees when a sale completes.

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

beforeEach(async () => {
  const { screens, sales } = served.service
  screens.settingsDocument.config = {
    companyName: 'Acme Foods',
    authTimeout: 0,
    defaultReceipt: 0,
    showProductImages: false,
    maxDiscountPercent: 10,
    salesPaymentModes: '1,3',
  }
  sales.seed(40)
  sales.book.sales.length = 0
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1280, height: 800 })
  page.setDefaultTimeout(8_000)
  await dismissAppPrompt(page)
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const grid = () => page.getByRole('list', { name: 'Products' })
const cartTotal = () => page.getByTestId('cart-total')
const tiles = async (): Promise<string[]> => (await grid().locator('.pos-tile__name').allTextContents()).map((name) => name.trim())

async function overlaps(a: ReturnType<Page['locator']>, b: ReturnType<Page['locator']>): Promise<boolean> {
  const [x, y] = [await a.boundingBox(), await b.boundingBox()]
  if (x === null || y === null) return false
  return x.x < y.x + y.width && y.x < x.x + x.width && x.y < y.y + y.height && y.y < x.y + x.height
}

describe('the till', () => {
  it('adds the first product on a scanner’s Enter, raises it on the next scan, and its notice leaves Checkout clear', async () => {
    await openTill(page, served.site.origin)
    // A scanner types outside any field: the keys go to the search.
    await page.locator('body').click({ position: { x: 5, y: 5 } })
    await page.keyboard.type('P00003')
    await page.keyboard.press('Enter')
    await toast(page, 'Golden Sugar 250g #3 added to cart').waitFor()
    expect(await page.getByPlaceholder('Search products...').inputValue()).toBe('')
    await page.keyboard.type('P00003')
    await page.keyboard.press('Enter')
    await toast(page, 'Golden Sugar 250g #3 quantity increased to 2').waitFor()
    const checkout = page.getByRole('button', { name: /^Checkout/ })
    const notice = toast(page, 'Golden Sugar 250g #3 quantity increased to 2')
    expect(await overlaps(notice, checkout)).toBe(false)
    expect(await overlaps(notice, page.getByPlaceholder('Search products...'))).toBe(false)
    await page.keyboard.type('nothing like it')
    await page.keyboard.press('Enter')
    await toast(page, 'No product found matching your search').waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'till-1280x800.png') })
    await page.setViewportSize({ width: 1024, height: 768 })
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'till-1024x768.png') })
    // The whole till fits the window: its Checkout is on screen without scrolling the page.
    const box = await checkout.boundingBox()
    expect(box !== null && box.y + box.height <= 768).toBe(true)
  })

  it('keeps the grid in order, filters by category and by stock, and sets a quantity from the keyboard', async () => {
    await openTill(page, served.site.origin)
    // Names as people read them, "#2" before "#10".
    const shown = await tiles()
    expect(shown).toEqual([...shown].sort(new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' }).compare))
    await page.getByRole('group', { name: 'Categories' }).getByRole('button', { name: 'Beans', exact: true }).click()
    await expect.poll(async () => (await tiles()).every((name) => name.includes('Beans'))).toBe(true)
    expect(await tiles()).toEqual(['Classic Beans 250g #34', 'Golden Beans 250g #2', 'Premium Beans 250g #18'])
    await page.getByRole('group', { name: 'Categories' }).getByRole('button', { name: /^All Categories/ }).click()
    // Every fifth product is out of stock; services always show.
    expect(await tiles()).toContain('Golden Bread 250g #5')
    await page.getByLabel('Show in-stock only').check()
    await expect.poll(tiles).not.toContain('Golden Bread 250g #5')
    expect(await tiles()).toContain('Golden Rice 250g #1')

    await productTile(page, TillProduct).click()
    await grid().getByRole('button', { name: readAs(`Edit quantity of ${TillProduct}`) }).click()
    const keypad = page.getByRole('dialog', { name: 'Enter Quantity' })
    await keypad.waitFor()
    // The shown 1 is replaced by the first digit typed (two are in stock).
    await page.keyboard.type('2')
    expect(await keypad.locator('output').textContent()).toBe('2')
    await page.keyboard.press('Enter')
    await keypad.waitFor({ state: 'detached' })
    await expect.poll(() => grid().getByRole('button', { name: readAs(`Edit quantity of ${TillProduct}`) }).textContent()).toBe('2')
  })

  it('refuses a line discount above the outlet’s maximum and offers no payment mode the outlet switched off', async () => {
    await openTill(page, served.site.origin, 'admin')
    await productTile(page, TillProduct).click()
    await page.getByRole('button', { name: 'Item options' }).click()
    await page.getByRole('menuitem', { name: 'Add Discount' }).click()
    const discount = page.getByRole('dialog', { name: 'Discount' })
    await page.keyboard.type('50')
    await discount.getByRole('button', { name: 'Apply Discount' }).click()
    expect(await discount.getByRole('alert').textContent()).toBe('Percentage must be between 0 and 10')
    await discount.getByRole('button', { name: 'Cancel' }).click()

    await page.getByRole('button', { name: /^Checkout/ }).click()
    const payments = page.getByRole('dialog', { name: 'Checkout' }).getByRole('group', { name: 'Payments' })
    expect(await payments.getByRole('button').allTextContents()).toEqual(['Cash', 'Bank', 'Credit'])
  })

  it('shows the cash tendered and the change in the completed sale', async () => {
    await openTill(page, served.site.origin)
    await productTile(page, TillProduct).click()
    await expect.poll(() => cartTotal().textContent()).toContain('137')
    await page.getByRole('button', { name: /^Checkout/ }).click()
    const total = Number((await page.getByTestId('checkout-total').textContent())?.replace(/[^\d.]/g, ''))
    await page.getByRole('button', { name: 'Cash', exact: true }).click()
    await page.keyboard.type('5000')
    await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
    await page.getByRole('button', { name: 'Complete Sale' }).click()
    const done = page.getByRole('dialog', { name: 'Sale Completed!' })
    await done.waitFor()
    expect(await done.getByTestId('cash-tendered').textContent()).toContain('5,000.00')
    expect(await done.getByTestId('cash-change-given').textContent()).toContain((5000 - total).toLocaleString('en-NG', { minimumFractionDigits: 2 }))
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'till-completed-sale.png') })
  })
})
