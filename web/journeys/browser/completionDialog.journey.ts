import { beforeEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openTill, productTile } from '../support/till.ts'

// The completed sale's dialog lays out once: a cashier who presses "New Sale"
// where it first shows starts the next sale, even while the receipt is read
// and printed behind it.
const served = servedPage()
const tab = browserPage(
  async (page) => {
    await page.addInitScript(() => {
      Object.assign(window, { quillmarJourneyHost: { printers: ['Till Receipt'] } })
    })
  },
  { size: { width: 1280, height: 800 } },
)

beforeEach(() => {
  const { screens, sales } = served.service
  // 1: every completed sale prints its receipt.
  screens.settingsDocument.config = { companyName: 'Acme Foods', authTimeout: 0, defaultReceipt: 1, showProductImages: false }
  sales.seed(40)
  sales.book.sales.length = 0
})

async function payInCash(page: Page, product: string): Promise<void> {
  await productTile(page, product).click()
  await page.getByRole('button', { name: /^Checkout · ₦[1-9]/ }).waitFor()
  await page.getByRole('button', { name: /^Checkout/ }).click()
  await page.getByRole('button', { name: 'Cash', exact: true }).click()
  await page.keyboard.type('5000')
  await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
}

async function sellForCash(page: Page, product: string): Promise<void> {
  await payInCash(page, product)
  await page.getByRole('button', { name: 'Complete Sale' }).click()
}

// Completes the sale and answers the middle of "New Sale" in the first frame
// that shows it.
const completeToNewSale = (page: Page): Promise<{ x: number; y: number }> =>
  page.getByRole('button', { name: 'Complete Sale' }).evaluate(async (button) => {
    ;(button as HTMLElement).click()
    const newSale = () => [...document.querySelectorAll('[role="dialog"] button')].find((shown) => shown.textContent.trim() === 'New Sale')
    for (;;) {
      const shown = newSale()
      if (shown !== undefined) {
        const box = shown.getBoundingClientRect()
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 }
      }
      await new Promise((resolve) => requestAnimationFrame(resolve))
    }
  })

describe('the completed sale', () => {
  it('keeps "New Sale" where it first showed: twenty presses at once, twenty new sales', async () => {
    const { page } = tab
    await openTill(page, served.site.origin, 'cashier')
    // The committed receipt comes a moment after the sale, as from a busy service.
    await page.route('**/sales/receipts/*/print-data', async (route) => {
      await new Promise((resolve) => setTimeout(resolve, 100))
      await route.continue()
    })
    const completed = page.getByRole('dialog', { name: 'Sale Completed!' })
    for (let sale = 1; sale <= 20; sale += 1) {
      await sellForCash(page, sale % 2 === 0 ? 'Golden Soda 250g #16' : 'Golden Pasta 250g #14')
      await completed.waitFor()
      const newSale = completed.getByRole('button', { name: 'New Sale' })
      const first = await newSale.boundingBox()
      // The committed receipt is read and printed in the frames that follow.
      await page.waitForTimeout(150)
      expect(await newSale.boundingBox(), `sale ${String(sale)}`).toEqual(first)
      if (first === null) throw new Error('New Sale is not shown')
      if (sale === 1) await page.screenshot({ path: join(await screenshotFolder('chromium'), 'sale-completed-printing.png') })
      await page.mouse.click(first.x + first.width / 2, first.y + first.height / 2)
      await completed.waitFor({ state: 'detached', timeout: 2_000 })
      await page.getByText('Your cart is empty').waitFor()
    }
    expect(served.service.sales.book.sales).toHaveLength(20)
  })

  it('takes a press of "New Sale" made the moment it shows and held while the receipt fails to load: twenty presses, twenty new sales', async () => {
    const { page } = tab
    await openTill(page, served.site.origin, 'cashier')
    // The committed receipt cannot be read: its notice comes a moment after the sale.
    await page.route('**/sales/receipts/*/print-data', async (route) => {
      await new Promise((resolve) => setTimeout(resolve, 100))
      await route.fulfill({ status: 500, contentType: 'application/json', body: '{"message":"Receipt store unavailable"}' })
    })
    const completed = page.getByRole('dialog', { name: 'Sale Completed!' })
    for (let sale = 1; sale <= 20; sale += 1) {
      await payInCash(page, sale % 2 === 0 ? 'Golden Soda 250g #16' : 'Golden Pasta 250g #14')
      const newSale = await completeToNewSale(page)
      await page.mouse.move(newSale.x, newSale.y)
      await page.mouse.down()
      // The press is held while the dialog tells of the receipt.
      await completed.getByText('Receipt not loaded').waitFor()
      await page.mouse.up()
      await completed.waitFor({ state: 'detached', timeout: 2_000 })
      await page.getByText('Your cart is empty').waitFor()
    }
    expect(served.service.sales.book.sales).toHaveLength(20)
  })
})
