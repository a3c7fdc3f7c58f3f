import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { join } from 'node:path'
import type { launchChromium } from '../support/chromium.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath } from '../support/signedIn.ts'
import { openWindowPage } from '../support/browserPage.ts'
import { openTill, TillProduct } from '../support/till.ts'
import { toast } from '../support/toasts.ts'

// A prepared pro-forma invoice leaving fulfilment: recalled into the point of
// sale, edited on the pro-forma screen, or stopped when its number names
// another invoice at the sales service.

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

const savedInvoice = (id: number, code: string) => ({
  id,
  code,
  typeId: 0,
  storeId: 1,
  completed: false,
  request: { customer: { id: 0, name: 'Harbour Café' }, items: [{ productKey: '0-1-1', itemId: 1, description: TillProduct, code: 'P00001', quantity: 2, price: 137, currentStock: 11 }] },
})

beforeEach(async () => {
  served.service.screens.settingsDocument.config = { companyName: 'Acme Foods', authTimeout: 0, defaultReceipt: 0, offlineSalesMode: 2, showProductImages: false }
  served.service.sales.seed(40)
  const { invoices } = served.service.sales.documents
  invoices.length = 0
  // 503 is ready for sale; the number of 502 now names another invoice.
  invoices.push(savedInvoice(503, 'PF-00503'), savedInvoice(777, 'PF-00502'))
  const launched = await openWindowPage()
  chromium = launched.chromium
  page = launched.page
  await openTill(page, served.site.origin, 'admin')
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const cartLine = () => page.getByRole('complementary', { name: 'Cart' }).getByText(TillProduct)

describe('a pro-forma invoice leaving fulfilment', () => {
  it('is recalled into the point of sale through the invoice preview', async () => {
    await openPath(page, '/sales/fulfilment/invoices/503')
    await page.getByRole('heading', { name: 'Proforma PF-00503' }).waitFor()
    await page.getByRole('button', { name: 'Recall into POS', exact: true }).click()
    const preview = page.getByRole('dialog', { name: 'Invoice Preview — PF-00503' })
    await preview.getByRole('button', { name: 'Retrieve (1 item(s))' }).waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'fulfilment-recall-preview.png') })
    await preview.getByRole('button', { name: 'Retrieve (1 item(s))' }).click()
    await expect.poll(() => new URL(page.url()).pathname).toBe('/sales/sales/index')
    await cartLine().waitFor()
    expect(served.service.sales.requests.filter((request) => request.route.startsWith('GET /sales/invoices/'))).toHaveLength(1)
  })

  it('is opened on the pro-forma screen to edit, from the queue', async () => {
    await openPath(page, '/sales/fulfilment/invoices')
    const row = page.getByRole('row').filter({ hasText: 'PF-00503' })
    await row.getByRole('button', { name: 'Edit Invoice' }).waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'fulfilment-queue-actions.png') })
    await row.getByRole('button', { name: 'Edit Invoice' }).click()
    await expect.poll(() => new URL(page.url()).pathname).toBe('/sales/sales/generateinvoice')
    await cartLine().waitFor()
  })

  it('stops when the invoice number now names another invoice', async () => {
    await openPath(page, '/sales/fulfilment/invoices/502')
    await page.getByRole('heading', { name: 'Proforma PF-00502' }).waitFor()
    await page.getByRole('button', { name: 'Recall into POS without completing fulfilment' }).click()
    await toast(page, 'This invoice number matched a different invoice. Recall was stopped to protect the selected invoice. Contact support before continuing.').first().waitFor()
    await page.getByRole('button', { name: 'Reprint Invoice' }).click()
    await toast(page, 'This reference matched another invoice. Reopen the selected invoice before continuing.').first().waitFor()
    expect(new URL(page.url()).pathname).toBe('/sales/fulfilment/invoices/502')
    expect(await page.getByRole('dialog').count()).toBe(0)
  })
})
