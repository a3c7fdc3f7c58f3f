import { beforeEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { toast } from '../support/toasts.ts'
import { openTill, productTile, TillProduct } from '../support/till.ts'

// The selling screen's menu in Chromium against the fake business service.

const served = servedPage()

beforeEach(() => {
  const { screens, sales } = served.service
  // No deposit receipt, so the dialog closes as soon as the deposit is recorded.
  screens.settingsDocument.config = { companyName: 'Acme Foods', authTimeout: 0, defaultReceipt: 0, showProductImages: false }
  sales.seed(40)
  Object.assign(screens.customers, {
    fields: ['Id', 'FullName', 'MobileNo', 'Balance'],
    rows: [
      [25, 'Amaka Obi', '08030000025', 0],
      [26, 'Bola Ade', '08030000026', -300],
    ],
  })
  screens.accounts.postings.length = 0
})

const browser = browserPage((page) => openTill(page, served.site.origin, 'cashier'))

async function choose(entry: string): Promise<void> {
  const { page } = browser
  await page.getByRole('button', { name: 'Sales menu' }).click()
  await page.getByRole('menuitem', { name: entry }).click()
}

const backAtTheTill = (): Promise<void> => productTile(browser.page, TillProduct).waitFor()

describe('the sales menu', () => {
  it('opens refunds and reprints, takes a deposit once though its reply was lost, and refreshes the catalogue', async () => {
    const { page } = browser

    await choose('Sales Refund')
    await page.getByRole('heading', { name: 'Sales Refund' }).waitFor()
    expect(new URL(page.url()).pathname).toBe('/sales/sales/refund')
    await page.goBack()
    await backAtTheTill()

    await choose('Reprint Receipt')
    const reprint = page.getByRole('dialog', { name: 'Reprint Receipt' })
    await reprint.getByRole('button', { name: /R-1001/ }).waitFor()
    await reprint.getByRole('button', { name: 'Close', exact: true }).click()
    await backAtTheTill()

    // The first reply is lost after the service recorded the deposit; posting again records nothing new.
    served.service.screens.accounts.dropNextPosting = true
    await choose('Customer Deposit')
    const deposit = page.getByRole('dialog', { name: 'Customer Deposit' })
    await deposit.getByRole('option', { name: /Bola Ade/ }).waitFor()
    await deposit.getByRole('option', { name: /Amaka Obi/ }).click()
    await deposit.getByLabel('Amount').fill('2500')
    await deposit.getByRole('button', { name: 'Post Customer Deposit' }).click()
    await deposit.getByRole('alert').waitFor()
    await deposit.getByRole('button', { name: 'Post Customer Deposit' }).click()
    await toast(page, 'Customer deposit recorded successfully.').waitFor()
    await deposit.waitFor({ state: 'detached' })
    const { postings } = served.service.screens.accounts
    expect(postings.map((posting) => ({ transactorId: posting.transactorId, amount: posting.body.amount }))).toEqual([{ transactorId: 25, amount: 2500 }])
    const sent = served.service.requests.filter((request) => request.path === '/transactor-accounts/25/transactions')
    expect(sent).toHaveLength(2)
    expect(new Set(sent.map((request) => (JSON.parse(request.body) as { uniqueReference: string }).uniqueReference))).toEqual(new Set([postings[0].body.uniqueReference]))

    // A product the service no longer sells leaves the till only with a whole new catalogue.
    const { sales } = served.service
    const gone = sales.products.find((product) => product.description === TillProduct)
    if (!gone) throw new Error(`The fake catalogue has no ${TillProduct}`)
    sales.changeProduct(gone.id, { removed: true })
    await choose('Refresh')
    await toast(page, 'Refreshing products from server...').waitFor()
    await productTile(page, TillProduct).waitFor({ state: 'detached' })
    await productTile(page, 'Golden Beans 250g #2').waitFor()

    await page.getByRole('button', { name: 'Sales menu' }).click()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'sales-menu.png') })
    await page.getByRole('menuitem', { name: 'Evacuate Cash' }).click()
    await page.getByRole('heading', { name: 'Cash Evacuation' }).waitFor()
    expect(new URL(page.url()).pathname).toBe('/operations/accounts/cashevacuation')
  })
})
