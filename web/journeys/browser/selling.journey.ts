import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { join } from 'node:path'
import { launchChromium } from '../support/chromium.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { approveInPlace } from '../support/approvals.ts'
import { toast } from '../support/toasts.ts'
import { customerData } from '../../src/features/customers/fakeRoutes.ts'
import { openTill, productTile, TillProduct } from '../support/till.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'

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
  Object.assign(screens.customers, customerData())
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1200, height: 820 })
  page.setDefaultTimeout(8_000)
  page.on('console', (message) => {
    if (process.env.QUILLMAR_JOURNEY_CONSOLE) console.log(`[page] ${message.text()}`)
  })
  await dismissAppPrompt(page)
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const atTheTill = (): Promise<void> => openTill(page, served.site.origin)

async function fillCart(): Promise<void> {
  await productTile(page, ProductOne).click()
  await productTile(page, ProductOne).click()
  await productTile(page, ProductTwo).click()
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

  it('shows the sale completed once the service records it, before its receipt is read, and says when the receipt cannot be', async () => {
    await atTheTill()
    await fillCart()
    // The committed receipt's reply waits until the dialog has shown, then fails.
    let release = (): void => undefined
    const held = new Promise<void>((resolve) => {
      release = resolve
    })
    await page.route('**/sales/receipts/*/print-data', async (route) => {
      await held
      await route.fulfill({ status: 503, contentType: 'application/json', body: '{}' })
    })
    await payCash('448')
    const [sale] = served.service.sales.book.sales
    expect(served.service.sales.book.sales).toHaveLength(1)
    expect(await page.getByTestId('receipt-number').textContent()).toBe(sale.receiptNo)
    release()
    await page.getByText('Receipt not loaded', { exact: true }).waitFor()
    await toast(page, `Sale ${sale.receiptNo} completed, but its receipt could not be loaded. Nothing was printed; use Reprint Receipt to try again.`).waitFor()
    expect(served.service.sales.book.sales).toHaveLength(1)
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
    await productTile(page, 'Golden Sugar 250g #3').click()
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

describe('the checkout’s automatic discount and approvals', () => {
  async function payAndComplete(amount: string): Promise<void> {
    await page.getByRole('button', { name: 'Cash', exact: true }).click()
    await page.keyboard.type(amount)
    await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
    await page.getByRole('button', { name: 'Complete Sale' }).click()
    await page.getByRole('heading', { name: 'Sale Completed!' }).waitFor()
  }

  it('takes the outlet’s automatic discount when the checkout opens and sends its quote with the sale', async () => {
    // Two of the first product make 6,000: above the fake's 10 % rule from 5,000.
    served.service.sales.products[0].sellingPrice = 3000
    await atTheTill()
    await productTile(page, ProductOne).click()
    await productTile(page, ProductOne).click()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    await toast(page, '10% off above 5,000 applied.').waitFor()
    await expect.poll(() => page.getByTestId('checkout-total').textContent()).toContain('5,400')
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'checkout-automatic-discount.png') })
    expect(await page.getByRole('button', { name: '% Discount' }).getAttribute('title')).toBe('Remove item discounts first')
    await payAndComplete('5400')

    const [sale] = served.service.sales.book.sales
    expect(sale.request.automaticDiscount).toMatchObject({ applied: true, promoId: 31, discountAmount: 600 })
    expect(sale.request.items).toEqual([expect.objectContaining({ quantity: 2, price: 3000, percentDiscount: 10 })])
    expect(sale.request.payments).toEqual([expect.objectContaining({ amount: 5400 })])
  })

  it('offline, discounts the sale by the rule it took while online, and queues it with the quote', async () => {
    served.service.screens.settingsDocument.config = {
      ...served.service.screens.settingsDocument.config,
      applyAutoDiscount: true,
      allowAutomaticDiscountOffline: true,
    }
    served.service.sales.products[0].sellingPrice = 3000
    const rulesBefore = served.service.requests.filter((request) => request.path === '/sales/automatic-discount/rule').length
    await atTheTill()
    // The rule is taken while online.
    await expect.poll(() => served.service.requests.filter((request) => request.path === '/sales/automatic-discount/rule').length).toBeGreaterThan(rulesBefore)
    await productTile(page, ProductOne).click()
    await productTile(page, ProductOne).click()
    const quotes = () => served.service.requests.filter((request) => request.method === 'POST' && request.path === '/sales/automatic-discount').length
    const quotedBefore = quotes()
    await chromium?.context.setOffline(true)
    await page.getByRole('button', { name: /^Checkout/ }).click()
    await toast(page, '10% off above 5,000 applied.').waitFor()
    await payAndComplete('5400')
    await page.getByText('Offline Sale').waitFor()
    expect(quotes()).toBe(quotedBefore)

    await chromium?.context.setOffline(false)
    await expect.poll(() => served.service.sales.book.sales.length, { timeout: 40_000 }).toBe(1)
    const upload = served.service.sales.requests.find((request) => request.route.startsWith('POST /sales/submit-offline'))
    expect(JSON.stringify(upload?.body)).toContain('"promoId":31')
  })


  it('asks a supervisor before selling a watch-listed line, names the approver and links the approval to the sale’s journal', async () => {
    served.service.sales.products[1].watched = true
    served.service.screens.approvalLinks.length = 0
    await atTheTill()
    await fillCart()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    await approveInPlace(page, 'Watchlist Sale')
    await payAndComplete('448')

    const session = served.service.screens.approvalSessions.at(-1)
    expect(session).toMatchObject({ actionType: 7, payload: '{"watchlistItems":1}', status: 1 })
    const [sale] = served.service.sales.book.sales
    expect(sale.request.watchlistAuthorizer).toEqual({ id: '41', username: 'Ada Supervisor' })
    await expect.poll(() => served.service.screens.approvalLinks).toEqual([{ sessionId: session?.sessionId, referenceId: sale.journalId, referenceType: 0 }])
  })

  it('previews an approved coupon over the lines, sends it online and links its approval', async () => {
    served.service.screens.settingsDocument.config = { ...served.service.screens.settingsDocument.config, enableLoyalty: true }
    served.service.screens.approvalLinks.length = 0
    await atTheTill()
    await fillCart()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    await page.getByRole('button', { name: /Coupon/ }).click()
    await page.getByRole('textbox', { name: 'Coupon code' }).fill('SAVE100')
    await page.getByRole('button', { name: 'Validate' }).click()
    await page.getByRole('button', { name: 'Apply Coupon' }).click()
    await approveInPlace(page, 'Discount')
    const preview = page.getByRole('region', { name: 'Coupon allocation' })
    await preview.getByText('Preview — final amounts are confirmed when the sale is saved. Line amounts are rounded for display.').waitFor()
    expect(await preview.getByRole('row').count()).toBe(3)
    await expect.poll(() => page.getByTestId('checkout-total').textContent()).toContain('348')
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'checkout-coupon-preview.png') })
    await payAndComplete('348')

    const [sale] = served.service.sales.book.sales
    expect(sale.request.coupon).toMatchObject({ couponIds: [501] })
    const session = served.service.screens.approvalSessions.at(-1)
    expect(session).toMatchObject({ actionType: 0, payload: '{"couponCode":"SAVE100","value":100}' })
    await expect.poll(() => served.service.screens.approvalLinks).toEqual([{ sessionId: session?.sessionId, referenceId: sale.journalId, referenceType: 0 }])
  })

  it('asks a supervisor before a credit payment where the outlet requires it, names the approver and the customer’s pending coupon in the sale', async () => {
    served.service.screens.settingsDocument.config = { ...served.service.screens.settingsDocument.config, authorizeCreditSales: true }
    served.service.screens.customers.fields = ['Id', 'FullName', 'CreditLimit', 'IsCredit']
    served.service.screens.customers.rows = [[7, 'Tolu Adeyemi', 5000, 1]]
    // A coupon the customer has not yet been told of: the sale tells them.
    served.service.screens.customers.coupons = [{ couponId: 601, customerId: 7, code: 'NOTE7', value: 50 }]
    served.service.screens.approvalLinks.length = 0
    await atTheTill()
    await fillCart()
    await page.getByRole('button', { name: 'Select customer' }).click()
    await page.getByRole('button', { name: /Tolu Adeyemi/ }).click()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    await page.getByRole('button', { name: 'Credit', exact: true }).click()
    await page.getByRole('dialog', { name: 'Credit Payment' }).getByRole('button', { name: 'Submit' }).click()
    await approveInPlace(page, 'Credit Sale')
    await page.getByRole('button', { name: 'Complete Sale' }).click()
    await page.getByRole('heading', { name: 'Sale Completed!' }).waitFor()

    const session = served.service.screens.approvalSessions.at(-1)
    expect(JSON.parse(session?.payload ?? '{}')).toEqual({
      customer: { id: '7', name: 'Tolu Adeyemi' },
      creditAmount: 448,
      totalAmount: 448,
      itemCount: 2,
      payments: [],
    })
    const [sale] = served.service.sales.book.sales
    expect(sale.request.creditAuthorizer).toEqual({ id: '41', username: 'Ada Supervisor' })
    expect(sale.request.couponNotification).toEqual({ couponIds: [601] })
    expect(sale.request.payments).toEqual([expect.objectContaining({ amount: 448, accountId: 2 })])
    await expect.poll(() => served.service.screens.approvalLinks).toEqual([{ sessionId: session?.sessionId, referenceId: sale.journalId, referenceType: 0 }])
  })

  it('gives the checkout’s % Discount after a supervisor’s approval, over the lines, and clears the payments entered before', async () => {
    served.service.screens.approvalLinks.length = 0
    await atTheTill()
    await fillCart()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    await page.getByRole('button', { name: 'Cash', exact: true }).click()
    await page.keyboard.type('448')
    await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
    await page.getByRole('button', { name: '% Discount' }).click()
    const keypad = page.getByRole('dialog', { name: 'Discount' })
    await keypad.getByRole('button', { name: '1', exact: true }).click()
    await keypad.getByRole('button', { name: '0', exact: true }).click()
    await keypad.getByRole('button', { name: 'Apply Discount' }).click()
    await approveInPlace(page, 'Discount')
    // No "<outstanding> / <total>": the cash entered before the discount is gone.
    await expect.poll(() => page.getByTestId('checkout-total').textContent()).toBe('₦403.20')
    await payAndComplete('403.20')

    const session = served.service.screens.approvalSessions.at(-1)
    expect(session).toMatchObject({ actionType: 0, payload: '{"amount":44.8,"total":448}' })
    const [sale] = served.service.sales.book.sales
    expect(sale.request.items).toEqual([expect.objectContaining({ percentDiscount: 10 }), expect.objectContaining({ percentDiscount: 10 })])
    expect(sale.request.payments).toEqual([expect.objectContaining({ amount: 403.2 })])
    await expect.poll(() => served.service.screens.approvalLinks).toEqual([{ sessionId: session?.sessionId, referenceId: sale.journalId, referenceType: 0 }])
  })

  it('opens no checkout when the watch-list approval is refused', async () => {
    served.service.sales.products[1].watched = true
    await atTheTill()
    await fillCart()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    const dialog = page.getByRole('dialog', { name: 'Approval Required' })
    await dialog.getByRole('button', { name: 'Cancel' }).click()
    await dialog.waitFor({ state: 'detached' })
    expect(await page.getByRole('button', { name: 'Complete Sale' }).count()).toBe(0)
    expect(served.service.sales.book.sales).toHaveLength(0)
  })
})
