import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { approveInPlace } from '../support/approvals.ts'
import { openWindowPage, type Chromium } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { signInToSolo } from '../support/signedIn.ts'
import { openTillScreen, productTile } from '../support/till.ts'
import { toast } from '../support/toasts.ts'

// The pro-forma screen's wholesale pricing, switched from the menu and by a
// recalled document; the selling screen's header on a narrow screen.
const served = servedPage()
let chromium: Chromium | null = null
let page: Page

// Retail 137; the fake sells its wholesale unit at 90 %.
const Rice = 'Golden Rice 250g #1'

beforeEach(async () => {
  const { screens, sales } = served.service
  screens.settingsDocument.config = { companyName: 'Acme Foods', authTimeout: 0, defaultReceipt: 0, showProductImages: false }
  sales.seed(40)
  sales.documents.invoices.length = 0
  ;({ chromium, page } = await openWindowPage())
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const cartLines = () => page.getByRole('list', { name: 'Cart lines' }).getByRole('listitem')
const addRice = () => productTile(page, Rice).click()
const wholesaleDownloads = () => served.service.requests.filter((request) => request.path === '/sales/retail' && request.query.get('wholesaleMode') === 'true').length

async function switchProfile(choice: string, current: string): Promise<void> {
  await page.getByRole('button', { name: 'Sales menu' }).click()
  await page.getByRole('menuitem', { name: 'Switch Price Profile' }).click()
  const dialog = page.getByRole('dialog', { name: 'Switch Price Profile' })
  await dialog.getByText('Choose a pricing profile to apply to product prices').waitFor()
  await dialog.getByText(`Current: ${current}`).waitFor()
  // The till's own choices come before the service's profiles (the fake has one named "Wholesale" too).
  await dialog.getByRole('radio', { name: choice, exact: true }).first().click()
  await dialog.getByRole('button', { name: 'Apply Profile' }).click()
}

async function saveProforma(): Promise<Record<string, unknown>> {
  await page.getByRole('button', { name: /^Checkout/ }).click()
  await page.getByRole('dialog', { name: 'Save Proforma' }).getByRole('button', { name: 'Save Proforma' }).click()
  await page.getByRole('dialog', { name: 'Proforma saved' }).getByRole('button', { name: 'Done' }).click()
  await page.getByText('Your cart is empty').waitFor()
  const invoice = served.service.sales.documents.invoices.at(-1)
  return invoice?.request ?? {}
}

async function recall(code: string): Promise<void> {
  await page.getByRole('button', { name: 'Sales menu' }).click()
  await page.getByRole('menuitem', { name: 'Select Invoice' }).click()
  const list = page.getByRole('dialog', { name: 'Select Invoice' })
  await list.getByRole('listitem').filter({ hasText: code }).getByRole('button', { name: 'Preview' }).click()
  await page.getByRole('dialog', { name: `Invoice Preview — ${code}` }).getByRole('button', { name: /^Retrieve/ }).click()
  await toast(page, `Loaded 1 item(s) from ${code}`).waitFor()
}

describe('wholesale pricing on the pro-forma screen', () => {
  it('switches to wholesale from the menu after the cart is emptied, keeps the choice over a reload, and follows a recalled document', async () => {
    await signInToSolo(page, served.site.origin, 'ada')
    await openTillScreen(page, '/sales/sales/generateinvoice', Rice)
    await addRice()
    await expect.poll(() => cartLines().allTextContents()).toEqual([expect.stringContaining('137.00')])
    const retail = await saveProforma()
    expect(retail.items).toEqual([expect.objectContaining({ price: 137, wholeSaleId: null })])

    await addRice()
    await switchProfile('Wholesale', 'Use outlet default')
    await page.getByRole('alertdialog').getByText('Switching between Retail and Wholesale will clear the current cart. Do you want to continue?').waitFor()
    await page.getByRole('button', { name: 'Continue' }).click()
    await toast(page, 'Pricing set to: Wholesale').waitFor()
    await page.getByText('Your cart is empty').waitFor()
    await expect.poll(wholesaleDownloads).toBe(1)
    await addRice()
    await expect.poll(() => cartLines().allTextContents()).toEqual([expect.stringContaining('123.00')])
    const wholesale = await saveProforma()
    expect(wholesale.items).toEqual([expect.objectContaining({ price: 123, wholeSaleId: 1 })])
    const [retailCode, wholesaleCode] = served.service.sales.documents.invoices.map((invoice) => invoice.code)

    // The choice is the cashier's until changed.
    await page.reload()
    await addRice()
    await expect.poll(() => cartLines().allTextContents()).toEqual([expect.stringContaining('123.00')])

    await switchProfile('Retail', 'Wholesale')
    await page.getByRole('button', { name: 'Continue' }).click()
    await toast(page, 'Pricing set to: Retail').waitFor()
    await page.getByText('Your cart is empty').waitFor()

    // A recalled wholesale document turns wholesale pricing on, a retail one off.
    const before = wholesaleDownloads()
    await recall(wholesaleCode)
    await expect.poll(wholesaleDownloads).toBe(before + 1)
    await expect.poll(() => cartLines().allTextContents()).toEqual([expect.stringContaining('123.00')])
    await recall(retailCode)
    await expect.poll(() => cartLines().allTextContents()).toEqual([expect.stringContaining('137.00')])
    await addRice()
    await expect.poll(() => cartLines().allTextContents()).toEqual([expect.stringContaining('274.00')])
  })
})

describe('the price profile at the Sales screen', () => {
  it('asks for a supervisor where profile changes need approval, then loads the catalogue under the chosen profile', async () => {
    served.service.screens.settingsDocument.config = { ...served.service.screens.settingsDocument.config, authorizeProfileChange: true }
    served.service.screens.approvalSessions.length = 0
    await signInToSolo(page, served.site.origin, 'ada')
    await openTillScreen(page, '/sales/sales/index', Rice)
    await addRice()
    await switchProfile('Staff', 'Use outlet default')
    await page.getByRole('alertdialog').getByText('Switching price profile will update all cart item prices. Do you want to continue?').waitFor()
    await page.getByRole('button', { name: 'Continue' }).click()
    await approveInPlace(page, 'Price Profile')
    await toast(page, 'Pricing set to: Staff').waitFor()
    await expect.poll(() => served.service.requests.some((request) => request.path === '/sales/retail' && request.query.get('profileID') === '2')).toBe(true)
    expect(served.service.screens.approvalSessions.map((session) => [session.actionType, JSON.parse(session.payload) as unknown])).toEqual([[2, { profileId: 2, profileName: 'Staff' }]])
    await expect.poll(() => cartLines().count()).toBe(1)
  })
})

describe('the selling screen on a narrow screen', () => {
  it('hides its header while the products are scrolled down and shows it again on a scroll up', async () => {
    await page.setViewportSize({ width: 700, height: 820 })
    await signInToSolo(page, served.site.origin, 'ada')
    await openTillScreen(page, '/sales/sales/index', Rice)
    const header = page.getByRole('heading', { name: 'Sales', level: 1 })
    const list = page.getByTestId('product-list')
    const scrollTo = (top: number) => list.evaluate((element, to) => { element.scrollTo({ top: to }) }, top)
    await header.waitFor()

    await scrollTo(400)
    await header.waitFor({ state: 'hidden' })
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'till-narrow-header-hidden-700x820.png') })
    await scrollTo(392)
    expect(await header.isVisible()).toBe(false)
    await scrollTo(380)
    await header.waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'till-narrow-header-shown-700x820.png') })

    // At the end of the list, which grows as the header hides, it stays hidden.
    await list.evaluate((element) => { element.scrollTo({ top: element.scrollHeight }) })
    await header.waitFor({ state: 'hidden' })
    await page.waitForTimeout(300)
    expect(await header.isVisible()).toBe(false)

    // A wide window keeps its header wherever the list is.
    await page.setViewportSize({ width: 1200, height: 820 })
    await scrollTo(0)
    await scrollTo(600)
    await page.waitForTimeout(200)
    expect(await header.isVisible()).toBe(true)
  })
})
