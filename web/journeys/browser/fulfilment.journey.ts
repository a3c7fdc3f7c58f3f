import { describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { readAs } from '../support/isolation.ts'

const served = servedPage()
const browser = browserPage(async (page) => {
  // The browser's print dialog only records what it would print.
  await page.addInitScript(() => {
    window.print = () => {
      const top = window.top as unknown as { __printed?: string[] }
      top.__printed = [...(top.__printed ?? []), document.documentElement.outerHTML]
    }
  })
  await signInToSolo(page, served.site.origin, 'admin')
})

const open = (path: string): Promise<void> => openPath(browser.page, path)

const row = (name: string) => browser.page.getByRole('row').filter({ hasText: name })

async function pick(product: string, quantity: string, expected: string): Promise<void> {
  await browser.page.getByRole('spinbutton', { name: readAs(`Pick quantity for ${product}`) }).fill(quantity)
  await row(product).getByRole('button', { name: 'Record pick' }).click()
  await browser.page.getByText(expected).waitFor()
}

async function count(product: string, quantity: string): Promise<void> {
  await browser.page.getByRole('spinbutton', { name: readAs(`Physical count for ${product}`) }).fill(quantity)
  await row(product).getByRole('button', { name: 'Save count' }).click()
  await row(product).getByText(/— counted/).waitFor()
}

describe('pro-forma fulfilment in Chromium', () => {
  it('takes an invoice from the queue through picking, a changed invoice, checking and boxing to ready for sale', async () => {
    const { page } = browser
    const invoice = served.service.screens.fulfilmentInvoices.find((entry) => entry.invoiceId === 501)
    if (!invoice) throw new Error('no invoice 501')
    await open('/sales/fulfilment/invoices')
    await page.getByRole('heading', { name: 'Proforma Invoices' }).waitFor()
    await page.getByRole('group', { name: 'Fulfilment status' }).getByRole('button', { name: 'Picking' }).click()
    await expect.poll(() => page.url()).toContain('statuses=0')
    await expect.poll(() => page.getByRole('link', { name: /^PF-/ }).count()).toBe(1)
    await row('PF-00501').getByRole('button', { name: 'Start Picking' }).click()

    await page.getByRole('heading', { name: 'Proforma PF-00501' }).waitFor()
    await pick('Rice 50kg', '4', 'Pick recorded. POS stock availability has not changed.')
    // Another device records a pick meanwhile: the next step meets a newer revision.
    invoice.items[1].picked = 2
    invoice.revision += 1
    await pick('Palm oil 5L', '6', 'This invoice changed. The latest version has been loaded. Review it before saving again.')
    expect(invoice.items[1].picked).toBe(2)
    await expect.poll(() => row('Palm oil 5L').getByRole('cell').nth(3).textContent()).toBe('4')
    await pick('Palm oil 5L', '4', 'Pick recorded. POS stock availability has not changed.')
    await pick('Sugar (loose)', '2.5', 'Pick recorded. POS stock availability has not changed.')
    await page.getByRole('button', { name: 'Print picking batch' }).click()
    await page.getByText('Print request sent. Confirm the document at the printer.').waitFor()
    await page.getByRole('button', { name: 'Finish picking & send to checking' }).click()
    await page.getByText('Picking finished. Open Checking & Boxing to count the physical goods.').waitFor()

    await page.getByRole('link', { name: 'Check & Box' }).click()
    await page.getByText('Blind check: enter each physical count before expected quantities are shown.', { exact: false }).waitFor()
    await count('Rice 50kg', '4')
    await page.getByRole('button', { name: 'New box' }).click()
    await count('Palm oil 5L', '6')
    await count('Sugar (loose)', '2')
    await row('Sugar (loose)').getByText('Short — counted 2; required 2.5').waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'fulfilment-checking.png') })
    await page.getByRole('button', { name: 'Print box 2' }).click()
    await page.getByText('Print request sent. Confirm the document at the printer.').waitFor()
    const printed = await page.evaluate(() => (window as unknown as { __printed?: string[] }).__printed ?? [])
    expect(printed.at(-1)).toContain('FULBOX:501:2')

    await page.getByRole('button', { name: 'Review shortages & complete' }).click()
    const dialog = page.getByRole('dialog', { name: 'Adopt physical shortages' })
    await dialog.getByText('Sugar (loose): 2.5 → 2 kg').waitFor()
    expect(await dialog.getByRole('button', { name: 'Adopt shortages & complete' }).isDisabled()).toBe(true)
    await dialog.getByRole('checkbox', { name: 'I confirm these shortages should change the invoice.' }).check()
    await dialog.getByRole('button', { name: 'Adopt shortages & complete' }).click()
    await page.getByText('Shortages adopted. Invoice is ready for sale.').waitFor()
    expect(invoice.statusId).toBe(2)
    const completes = served.service.requests.filter((request) => request.path === '/sales/fulfilment/invoices/501/complete')
    const { idempotencyKey, ...completed } = JSON.parse(completes.at(-1)?.body ?? '{}') as Record<string, unknown>
    expect(completed).toEqual({ revision: invoice.revision - 1, adoptShortages: true })
    expect(typeof idempotencyKey).toBe('string')
    await page.getByText('Ready for Sale').first().waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'fulfilment-ready.png') })
  })
})
