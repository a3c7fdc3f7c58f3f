import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { join } from 'node:path'
import { launchChromium } from '../support/chromium.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openTill, TillProduct } from '../support/till.ts'

// Selling at the till in Chromium against the fake business service.

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

const ProductOne = TillProduct
const ProductTwo = 'Golden Beans 250g #2'

beforeEach(async () => {
  const { screens, sales } = served.service
  screens.settingsDocument.config = { companyName: 'Acme Foods', authTimeout: 0, defaultReceipt: 0, offlineSalesMode: 2, showProductImages: false }
  // Every case starts from the whole stock and no sales.
  sales.seed(40)
  sales.book.sales.length = 0
  sales.setFault('POST /sales', null)
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1200, height: 820 })
  page.setDefaultTimeout(8_000)
  page.on('console', (message) => {
    if (process.env.QUILLMAR_JOURNEY_CONSOLE) console.log(`[page] ${message.text()}`)
  })
  await page.addInitScript(() => {
    localStorage.setItem('quillmar.browserAppPrompt.dismissedUntil', String(Date.now() + 86_400_000))
  })
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const atTheTill = (): Promise<void> => openTill(page, served.site.origin)

async function fillCart(): Promise<void> {
  await page.getByRole('button', { name: `Add ${ProductOne}` }).click()
  await page.getByRole('button', { name: `Add ${ProductOne}` }).click()
  await page.getByRole('button', { name: `Add ${ProductTwo}` }).click()
  await expect.poll(() => page.getByTestId('cart-total').textContent()).toContain('448')
}

async function payCash(amount: string): Promise<void> {
  await page.getByRole('button', { name: /^Checkout/ }).click()
  await page.getByRole('button', { name: 'Cash', exact: true }).click()
  await page.keyboard.type(amount)
  await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
  await page.getByRole('button', { name: 'Complete Sale' }).click()
  await page.getByRole('heading', { name: 'Sale Completed!' }).waitFor()
}

const saleRequests = () => served.service.sales.requests.filter((request) => request.route === 'POST /sales')

describe('selling at the till', () => {
  it('sells for cash online: one sale with its attempt key, change shown, the committed receipt number', async () => {
    await atTheTill()
    await fillCart()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'sales-filled-cart.png') })
    await page.getByRole('button', { name: /^Checkout/ }).click()
    await page.getByRole('button', { name: 'Cash', exact: true }).click()
    await page.keyboard.type('1000')
    await expect.poll(() => page.getByTestId('cash-change').textContent()).toContain('552')
    await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
    await page.getByRole('button', { name: 'Complete Sale' }).click()
    await page.getByRole('heading', { name: 'Sale Completed!' }).waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'sale-completed.png') })

    const [sale] = served.service.sales.book.sales
    expect(served.service.sales.book.sales).toHaveLength(1)
    expect(await page.getByTestId('receipt-number').textContent()).toBe(sale.receiptNo)
    expect(sale.uniqueReference).toMatch(/^[0-9a-f-]{36}$/)
    expect(sale.request.payments).toEqual([expect.objectContaining({ type: 0, amount: 448, cash: 1000 })])
    await page.getByRole('button', { name: 'New Sale' }).click()
    await page.getByText('Your cart is empty').waitFor()
  })

  it('keeps a sale whose reply is lost: queued offline, uploaded once later under the same reference', async () => {
    await atTheTill()
    await fillCart()
    served.service.sales.setFault('POST /sales', { applyThenDrop: true, times: 'always' })
    await payCash('448')
    await page.getByText('Offline Sale').waitFor()
    const sent = saleRequests().at(-1)?.body as { uniqueReference: string }
    expect(served.service.sales.book.sales).toHaveLength(1)

    served.service.sales.setFault('POST /sales', null)
    await page.getByRole('button', { name: 'New Sale' }).click()
    // The queue uploads when the page comes back.
    await page.reload()
    await expect.poll(() => served.service.sales.requests.filter((request) => request.route.startsWith('POST /sales/submit-offline')).length, { timeout: 40_000 }).toBeGreaterThan(0)
    const upload = served.service.sales.requests.find((request) => request.route.startsWith('POST /sales/submit-offline'))
    expect(JSON.stringify(upload?.body)).toContain(sent.uniqueReference)
    expect(served.service.sales.book.sales).toHaveLength(1)
    expect(served.service.sales.book.sales[0].uniqueReference).toBe(sent.uniqueReference)
  })

  it('sells offline inside the offline window and refuses beyond it', async () => {
    await page.clock.install()
    await atTheTill()
    await fillCart()
    await chromium?.context.setOffline(true)
    await payCash('448')
    await page.getByText('Offline Sale').waitFor()
    expect(await page.getByTestId('receipt-number').textContent()).toMatch(/^O\d+-[0-9A-Z]{1,8}$/)
    await page.getByRole('button', { name: 'New Sale' }).click()

    // The first sale took the whole stock of the first product.
    await page.getByRole('button', { name: 'Add Golden Sugar 250g #3' }).click()
    await expect.poll(() => page.getByTestId('cart-total').textContent()).toContain('211')
    await page.clock.fastForward('01:01:00')
    await page.getByRole('button', { name: /^Checkout/ }).click()
    await page.getByRole('button', { name: 'Cash', exact: true }).click()
    await page.keyboard.type('211')
    await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
    await page.getByRole('button', { name: 'Complete Sale' }).click()
    await page.getByText('Offline sales unavailable - product data has expired. Connect to the internet to refresh product data.').waitFor()
    expect(served.service.sales.book.sales).toHaveLength(0)
  })

  it('caps a card payment at the amount due', async () => {
    await atTheTill()
    await fillCart()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    await page.getByRole('button', { name: 'Card', exact: true }).click()
    const dialog = page.getByRole('dialog', { name: 'Card Payment' })
    await page.keyboard.press('Backspace')
    await page.keyboard.press('Backspace')
    await page.keyboard.press('Backspace')
    await page.keyboard.type('500')
    await dialog.getByText('Amount cannot exceed total due. No change is given for card payments.').waitFor()
    expect(await dialog.getByRole('button', { name: 'Next' }).isDisabled()).toBe(true)
    await page.keyboard.press('Backspace')
    await page.keyboard.press('Backspace')
    await page.keyboard.press('Backspace')
    await page.keyboard.type('448')
    await dialog.getByRole('button', { name: 'Next' }).click()
    await dialog.getByPlaceholder('e.g., CARD/2024/001234').fill('CARD/1')
    await dialog.getByLabel('Card issuer bank').fill('First Bank')
    await dialog.getByLabel('Card type').fill('Visa Card')
    await dialog.getByLabel('Card Account').selectOption({ index: 1 })
    await dialog.getByRole('button', { name: 'Submit' }).click()
    await page.getByRole('button', { name: 'Complete Sale' }).click()
    await page.getByRole('heading', { name: 'Sale Completed!' }).waitFor()
    expect(served.service.sales.book.sales[0].request.payments).toEqual([expect.objectContaining({ type: 2, amount: 448, reference: 'CARD/1' })])
  })

  it('keeps the cart through a reload', async () => {
    await atTheTill()
    await fillCart()
    await page.reload()
    await page.getByRole('heading', { name: 'Sales', exact: true }).waitFor()
    await expect.poll(() => page.getByTestId('cart-total').textContent()).toContain('448')
  })
})
