import { beforeEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { refundData } from '../../src/features/sales/refunds/fakeRoutes.ts'
import { browserPage } from '../support/browserPage.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { retryIfOffered } from '../support/lostReply.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { openTillScreen, productTile } from '../support/till.ts'
import { toast } from '../support/toasts.ts'
import { readAs } from '../support/isolation.ts'

// The till's documents and refunds through a proxy that cuts their replies:
// whatever the browser or the user sends again, the service ends with one
// record. A layaway or a sale carries the key the service knows it by, so its
// reply may be cut before any answer; a refund, its payment and a pro-forma
// carry none, so theirs are cut after the headers or half the body, where the
// browser sends nothing again itself, and the page reads back what landed.

const served = servedPage({ cuttingProxy: true })
const browser = browserPage(undefined, { size: { width: 1280, height: 800 }, timeoutMs: 15_000 })
const Cuts: Cut[] = ['before-answer', 'half-body']
const UnkeyedCuts: Cut[] = ['after-headers', 'half-body']
const RecordedText = 'No answer came back, but the service holds it. It was recorded.'
const Rice = 'Golden Rice 250g #1'
const Beans = 'Golden Beans 250g #2'

// Where this test's requests start in the services' logs.
let firstRequest = { service: 0, sales: 0 }

beforeEach(() => {
  const { screens, sales } = served.service
  firstRequest = { service: served.service.requests.length, sales: sales.requests.length }
  Object.assign(screens, refundData(screens.tillSales))
  screens.settingsDocument.config = { companyName: 'Acme Foods', authTimeout: 0, defaultReceipt: 0, showProductImages: false }
  sales.seed(40)
  sales.documents.invoices.length = 0
  sales.documents.layaways.length = 0
  sales.book.sales.length = 0
})

// How often this test's write reached the service: twice at least once its reply was cut.
const sent = (path: string): number => served.service.requests.slice(firstRequest.service).filter((request) => request.method === 'POST' && request.path === path).length
const salesSent = (route: string) => served.service.sales.requests.slice(firstRequest.sales).filter((request) => request.route === route)

async function newRefund(): Promise<void> {
  const { page } = browser
  await signInToSolo(page, served.site.origin, 'refunder')
  await openPath(page, '/sales/sales/refund')
  await page.getByText('No active refunds').waitFor()
  await page.getByRole('button', { name: 'New Refund' }).click()
  await page.getByLabel('Receipt number').fill('R-2001')
  await page.getByLabel('Receipt number').press('Enter')
  await page.getByRole('button', { name: readAs('More of Basmati Rice 5kg') }).click()
  await page.getByText('Total Refund Amount:').waitFor()
}

describe('a sales refund whose reply is cut', () => {
  it.each(UnkeyedCuts)('cut %s at its creation: one refund, read back and shown as recorded', async (cut) => {
    const { page } = browser
    await newRefund()
    served.proxy?.cutNext('POST /sales/refund', cut)
    await page.getByRole('button', { name: 'Issue Refund' }).click()
    await page.getByText(RecordedText).waitFor()
    await page.getByText('Refund recorded successfully (Refund #701).').waitFor()
    expect(sent('/sales/refund')).toBe(1)
    expect(served.service.screens.refunds).toEqual([expect.objectContaining({ refundId: 701, receiptNo: 'R-2001', items: [expect.objectContaining({ stockId: 11, quantity: 1 })] })])
  })

  it.each(UnkeyedCuts)('cut %s at its payment: one payment, read back and shown as made', async (cut) => {
    const { page } = browser
    await newRefund()
    await page.getByRole('button', { name: 'Issue Refund' }).click()
    await page.getByText('Refund recorded successfully (Refund #701).').waitFor()
    await page.getByRole('button', { name: 'Done' }).click()
    await page.getByText('#R-2001').first().click()
    await page.getByRole('dialog', { name: 'Refund Details — Pending Authorization' }).getByRole('button', { name: 'Authorize Refund' }).click()
    const payment = page.getByRole('dialog', { name: 'Process Refund Payment' })
    served.proxy?.cutNext('POST /sales/refunds/pay', cut)
    await payment.getByRole('button', { name: 'Confirm Payment' }).click()
    await page.getByText(RecordedText).waitFor()
    await page.getByText('Refund payment processed successfully (Refund #701).').waitFor()
    expect(sent('/sales/refunds/pay')).toBe(1)
    expect(served.service.screens.refundPayments).toEqual([expect.objectContaining({ refundId: 701, paymentMode: 0, accountId: 1 })])
  })
})

describe('a pro-forma save whose reply is cut', () => {
  it.each(UnkeyedCuts)('cut %s: one pro-forma, read back and shown as saved', async (cut) => {
    const { page } = browser
    await signInToSolo(page, served.site.origin, 'ada')
    await openTillScreen(page, '/sales/sales/generateinvoice', Rice)
    await productTile(page, Rice).click()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    const review = page.getByRole('dialog', { name: 'Save Proforma' })
    await review.getByLabel('Customer name').fill('Ade Stores')
    served.proxy?.cutNext('POST /sales/proforma', cut)
    await review.getByRole('button', { name: 'Save Proforma' }).click()
    await page.getByRole('dialog', { name: 'Proforma saved' }).waitFor()
    await toast(page, RecordedText).waitFor()
    expect(salesSent('POST /sales/proforma')).toHaveLength(1)
    expect(served.service.sales.documents.invoices).toEqual([expect.objectContaining({ request: expect.objectContaining({ type: 0, customer: { id: 0, name: 'Ade Stores' } }) as unknown })])
  })
})

async function atTheTill(): Promise<void> {
  const { page } = browser
  await signInToSolo(page, served.site.origin, 'ada')
  await openTillScreen(page, '/sales/sales/index', Rice)
  await productTile(page, Rice).click()
  await page.getByRole('list', { name: 'Cart lines' }).getByRole('listitem').first().waitFor()
}

describe('a layaway whose reply is cut', () => {
  it.each(Cuts)('cut %s: one layaway, and the cart is cleared once it is kept', async (cut) => {
    const { page } = browser
    await atTheTill()
    served.proxy?.cutNext('POST /layaways', cut)
    await page.getByRole('button', { name: 'Cart options' }).click()
    await page.getByRole('menuitem', { name: 'Add to Layaway' }).click()
    await retryIfOffered(
      page.getByRole('region', { name: 'Cart' }),
      () => toast(page, 'Layaway saved (LY0001).').waitFor(),
      async () => page.screenshot({ path: join(await screenshotFolder('chromium'), `layaway-unconfirmed-${cut}.png`) }),
    )
    await page.getByText('Your cart is empty').waitFor()
    expect(salesSent('POST /layaways').length).toBeGreaterThanOrEqual(2)
    expect(served.service.sales.documents.layaways).toHaveLength(1)
  })
})

describe('a sale whose reply is lost, its cart then changed', () => {
  const saleRequests = () => salesSent('POST /sales').map((request) => request.body as { uniqueReference: string; items: unknown[] })

  async function payAndComplete(): Promise<void> {
    const { page } = browser
    const checkout = page.getByRole('dialog', { name: 'Checkout' })
    await checkout.getByRole('button', { name: 'Cash', exact: true }).click()
    await page.keyboard.type('5000')
    await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
    await checkout.getByRole('button', { name: 'Complete Sale' }).click()
  }

  it('is not sent under the old key; "Start again" warns the first may be recorded and sends the new cart as a new sale', async () => {
    const { page } = browser
    await atTheTill()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    served.proxy?.cutNext('POST /sales', 'half-body')
    await payAndComplete()
    const checkout = page.getByRole('dialog', { name: 'Checkout' })
    await checkout.getByText('pressing it will not record it twice', { exact: false }).waitFor()
    await checkout.getByText('To change anything, start again: the first may have been recorded, and what you send after starting again is recorded as new.').waitFor()
    const [first] = saleRequests()
    expect(served.service.sales.book.sales).toHaveLength(1)

    // The cart changes: the checkout refuses to send it under the first sale's key.
    await checkout.getByRole('button', { name: 'Close' }).click()
    await checkout.waitFor({ state: 'detached' })
    await productTile(page, Beans).click()
    await expect.poll(() => page.getByRole('list', { name: 'Cart lines' }).getByRole('listitem').count()).toBe(2)
    await page.getByRole('button', { name: /^Checkout/ }).click()
    await payAndComplete()
    await checkout
      .getByText('The cart changed after a sale that got no answer. This was sent without an answer and may already be recorded. Retry it unchanged, or start again to send a changed one.')
      .waitFor()
    expect(saleRequests().every((request) => request.uniqueReference === first.uniqueReference && request.items.length === 1)).toBe(true)

    await checkout.getByRole('button', { name: 'Start again' }).click()
    await checkout.getByRole('button', { name: 'Complete Sale' }).click()
    await page.getByRole('heading', { name: 'Sale Completed!' }).waitFor()
    const { sales } = served.service.sales.book
    expect(sales.map((sale) => sale.uniqueReference)).toEqual([first.uniqueReference, expect.not.stringMatching(first.uniqueReference) as unknown])
    expect(sales.filter((sale) => sale.uniqueReference === first.uniqueReference)).toHaveLength(1)
    expect(saleRequests().at(-1)?.items).toHaveLength(2)
  })
})

describe('a sale whose reply is lost, retried while the till is offline', () => {
  it('is kept under its key while offline and sent once more online: one sale, and the till says it is completed', async () => {
    const { page } = browser
    await atTheTill()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    const checkout = page.getByRole('dialog', { name: 'Checkout' })
    served.proxy?.cutNext('POST /sales', 'half-body')
    await checkout.getByRole('button', { name: 'Cash', exact: true }).click()
    await page.keyboard.type('5000')
    await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
    await checkout.getByRole('button', { name: 'Complete Sale' }).click()
    await checkout.getByText('pressing it will not record it twice', { exact: false }).waitFor()
    const [first] = salesSent('POST /sales')

    // Retry at once as the connection goes: nothing can go, and the sale stays held under its key.
    await page.context().setOffline(true)
    await checkout.getByRole('button', { name: 'Retry' }).click()
    await page.getByText('You are offline. Sales cannot be processed without an internet connection.').first().waitFor()
    await checkout.getByText('pressing it will not record it twice', { exact: false }).waitFor()
    expect(served.service.sales.book.sales).toHaveLength(1)

    await page.context().setOffline(false)
    await toast(page, 'Connection restored.').first().waitFor()
    await checkout.getByRole('button', { name: 'Retry' }).click()
    await page.getByRole('heading', { name: 'Sale Completed!' }).waitFor()
    expect(await page.getByText('Offline Sale').count()).toBe(0)
    const sent = salesSent('POST /sales').map((request) => (request.body as { uniqueReference: string }).uniqueReference)
    expect(sent).toEqual([(first.body as { uniqueReference: string }).uniqueReference, (first.body as { uniqueReference: string }).uniqueReference])
    expect(served.service.sales.book.sales).toHaveLength(1)
    expect(salesSent('POST /sales/submit-offline')).toEqual([])
  })
})
