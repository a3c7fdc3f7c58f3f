import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { openWindowPage, type Chromium } from '../support/browserPage.ts'
import { approveInPlace } from '../support/approvals.ts'
import { capturePrints, printedPages } from '../support/printCapture.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { signInToSolo } from '../support/signedIn.ts'
import { openTillScreen, productTile } from '../support/till.ts'
import { toast } from '../support/toasts.ts'
import { readAs } from '../support/isolation.ts'

// The documents of the real selling screens: a pro-forma saved, printed
// through the browser dialog, recalled by its code and previewed against the
// stock of the Sales screen; a sale with its sales agent and waybill.
const served = servedPage()
let chromium: Chromium | null = null
let page: Page

const Rice = 'Golden Rice 250g #1'
const Beans = 'Golden Beans 250g #2'

beforeEach(async () => {
  const { screens, sales } = served.service
  screens.settingsDocument.config = { companyName: 'Acme Foods', authTimeout: 0, defaultReceipt: 0, showProductImages: false }
  sales.seed(40)
  sales.documents.invoices.length = 0
  sales.documents.layaways.length = 0
  sales.book.sales.length = 0
  ;({ chromium, page } = await openWindowPage())
  await page.addInitScript(() => {
    if (window !== window.top) return
    localStorage.setItem('receiptFormat', 'thermal')
  })
  await capturePrints(page)
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const openTill = (path: string): Promise<void> => openTillScreen(page, path, Rice)

const cartLines = () => page.getByRole('list', { name: 'Cart lines' }).getByRole('listitem')

describe('a pro-forma invoice at the till', () => {
  it('is saved from the Proforma screen, printed, recalled by its code, previewed against the Sales screen stock and merged with a layaway', async () => {
    await signInToSolo(page, served.site.origin, 'ada')
    await openTill('/sales/sales/generateinvoice')
    await productTile(page, Rice).click()
    await productTile(page, Rice).click()
    await productTile(page, Beans).click()
    await expect.poll(() => cartLines().count()).toBe(2)

    await page.getByRole('button', { name: /^Checkout/ }).click()
    const review = page.getByRole('dialog', { name: 'Save Proforma' })
    await review.getByText('A proforma code will be generated for the customer.').waitFor()
    await review.getByLabel('Customer name').fill('Ade <Stores>')
    await review.getByRole('button', { name: 'Save Proforma' }).click()

    const saved = page.getByRole('dialog', { name: 'Proforma saved' })
    const code = (await saved.getByTestId('saved-code').textContent()) ?? ''
    expect(code).not.toBe('')
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'proforma-saved.png') })
    const [invoice] = served.service.sales.documents.invoices
    expect(served.service.sales.documents.invoices).toHaveLength(1)
    expect(invoice.request).toMatchObject({ type: 0, customer: { id: 0, name: 'Ade <Stores>' } })
    expect((invoice.request.items as { quantity: number }[]).map((item) => item.quantity)).toEqual([2, 1])

    await saved.getByRole('button', { name: 'Print Proforma' }).click()
    await expect.poll(async () => (await printedPages(page)).length).toBe(1)
    const [sheet] = await printedPages(page)
    expect(sheet).toContain(`Proforma ${code}`)
    expect(sheet).toContain('Ade &lt;Stores&gt;')
    await saved.getByRole('button', { name: 'Done' }).click()
    await page.getByText('Your cart is empty').waitFor()

    // Recalled whole on its own screen, by its code (F9).
    await page.keyboard.press('F9')
    const recall = page.getByRole('dialog', { name: 'Recall Invoice' })
    await recall.getByPlaceholder('e.g. 00123').fill(code)
    await recall.getByRole('button', { name: 'Look Up' }).click()
    await toast(page, `Loaded 2 item(s) from ${code}`).waitFor()
    await expect.poll(() => cartLines().count()).toBe(2)

    // At the Sales screen the rice has run short since.
    const rice = served.service.sales.products.find((product) => product.description === Rice)
    served.service.sales.changeProduct(rice?.id ?? '', { quantity: 1 })
    await openTill('/sales/sales/index')
    await page.getByRole('button', { name: 'Sales menu' }).click()
    await page.getByRole('menuitem', { name: 'Select Invoice' }).click()
    const list = page.getByRole('dialog', { name: 'Select Invoice' })
    await list.getByRole('listitem').filter({ hasText: code }).getByRole('button', { name: 'Preview' }).click()
    const preview = page.getByRole('dialog', { name: `Invoice Preview — ${code}` })
    await preview.getByText('Only 1 available (requested 2)').waitFor()
    await preview.getByRole('button', { name: 'Retrieve Available (1 of 2)' }).click()
    await toast(page, `Loaded 1 item(s) from ${code}`).waitFor()
    expect(await cartLines().allTextContents()).toEqual([expect.stringContaining(Beans)])

    // The beans kept as a layaway, then merged with the pro-forma.
    await page.getByRole('button', { name: 'Cart options' }).click()
    await page.getByRole('menuitem', { name: 'Add to Layaway' }).click()
    await toast(page, 'Layaway saved (LY0001).').waitFor()
    await page.getByText('Your cart is empty').waitFor()
    await page.getByRole('button', { name: 'Cart options' }).click()
    await page.getByRole('menuitem', { name: 'Retrieve Layaway' }).click()
    const layaways = page.getByRole('dialog', { name: 'Select Invoice' })
    await layaways.getByText('LY0001', { exact: true }).waitFor()
    await layaways.getByRole('button', { name: 'All', exact: true }).click()
    await layaways.getByLabel(readAs(`Select ${code}`)).check()
    await layaways.getByLabel(readAs('Select LY0001')).check()
    await layaways.getByRole('button', { name: 'Retrieve Selected' }).click()
    const combined = page.getByRole('dialog', { name: 'Invoice Preview — 2 invoices combined' })
    await combined.getByRole('button', { name: 'Retrieve Available (1 of 2)' }).click()
    await toast(page, `Loaded 1 item(s) from ${code} + LY0001`).waitFor()
    expect(await cartLines().allTextContents()).toEqual([expect.stringMatching(new RegExp(`${Beans}.*2`))])
  })

  it('credits a sale to its sales agent and prints its waybill from the completed sale', async () => {
    served.service.screens.settingsDocument.config = {
      ...served.service.screens.settingsDocument.config,
      enableSalesAgent: true,
      enforceSalesAgent: true,
      enableWaybill: true,
    }
    await signInToSolo(page, served.site.origin, 'ada')
    await openTill('/sales/sales/index')
    await productTile(page, Beans).click()
    await page.getByRole('button', { name: /^Checkout/ }).click()
    const checkout = page.getByRole('dialog', { name: 'Checkout' })
    await checkout.getByRole('button', { name: 'Cash', exact: true }).click()
    await page.keyboard.type('174')
    await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()

    await checkout.getByLabel('Print waybill').check()
    await checkout.getByText('Enter the recipient name and delivery address to continue.').waitFor()
    expect(await checkout.getByRole('button', { name: 'Complete Sale' }).isDisabled()).toBe(true)
    await checkout.getByLabel('Recipient name').fill('Kemi <Obi>')
    await checkout.getByLabel('Delivery address').fill('2 Dock Lane, Apapa')
    await checkout.getByRole('button', { name: 'Complete Sale' }).click()
    await page.getByRole('dialog', { name: 'Checkout' }).getByRole('alert').filter({ hasText: 'Please select a sales agent before completing the sale.' }).waitFor()
    await checkout.getByLabel('Sales agent (required)').selectOption({ label: 'Tolu Adeyemi' })
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'checkout-agent-waybill.png') })
    await checkout.getByRole('button', { name: 'Complete Sale' }).click()
    await page.getByRole('heading', { name: 'Sale Completed!' }).waitFor()

    const [sale] = served.service.sales.book.sales
    expect(sale.request).toMatchObject({ salesAgentId: 7, deliveryInfo: { name: 'Kemi <Obi>', address: '2 Dock Lane, Apapa', phone: '', email: '' } })
    await page.getByRole('button', { name: 'Print Waybill' }).click()
    await page.getByText('Waybill printed.').waitFor()
    const [sheet] = await printedPages(page)
    expect(sheet).toContain(`Waybill ${sale.receiptNo}`)
    expect(sheet).toContain('Kemi &lt;Obi&gt;')
    expect(sheet).toContain(Beans)

    // Reprinted later, the waybill is the sale's own: its saved recipient.
    await page.getByRole('button', { name: 'New Sale' }).click()
    await page.getByRole('button', { name: 'Sales menu' }).click()
    await page.getByRole('menuitem', { name: 'Reprint Receipt' }).click()
    await page.getByRole('dialog', { name: 'Reprint Receipt' }).getByRole('button', { name: new RegExp(sale.receiptNo) }).click()
    const preview = page.getByRole('dialog', { name: `Receipt — ${sale.receiptNo}` })
    await preview.getByLabel('Document').selectOption('Waybill')
    await preview.getByTitle('Print output preview').waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'receipt-preview-waybill.png') })
    await preview.getByRole('button', { name: 'Print', exact: true }).click()
    await approveInPlace(page, 'Reprint Receipt')
    await expect.poll(async () => (await printedPages(page)).length).toBe(2)
    const reprinted = (await printedPages(page))[1]
    expect(reprinted).toContain(`Waybill ${sale.receiptNo}`)
    expect(reprinted).toContain('2 Dock Lane, Apapa')
  })
})
