import { describe, expect, it } from 'vitest'
import { purchasingData } from '../../src/features/purchasing/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import { capturePrints, printedPages } from '../support/printCapture.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { retryIfUnconfirmed } from '../support/unconfirmedWrite.ts'
import { readAs } from '../support/isolation.ts'

// A purchase's detail and its payment, through a proxy that can cut a reply.

const served = servedPage({ cuttingProxy: true })
const purchasing = () => served.service.screens.purchasing

// The purchaser sees costs (187), records payments (186) and corrects purchases (250).
const opened = browserPage(async (page) => {
  Object.assign(purchasing(), purchasingData())
  const purchaser = served.service.business.users.get('purchaser')
  if (purchaser) served.service.business.users.set('purchaser', { ...purchaser, roleString: '12, 186, 187, 250' })
  await page.setViewportSize({ width: 1280, height: 800 })
  await capturePrints(page)
  await signInToSolo(page, served.site.origin, 'purchaser')
})

const shot = async (name: string) => {
  await opened.page.screenshot({ path: `${await screenshotFolder('chromium')}/${name}.png` })
  expect(await accessibilityProblems(opened.page)).toEqual([])
}

async function openPurchase() {
  await openPath(opened.page, '/operations/stocks/posting/detail/71')
  await opened.page.getByRole('heading', { name: 'Purchase PU-0071' }).waitFor()
}

async function payCash(amount: string) {
  await opened.page.getByRole('button', { name: 'Record Payment' }).click()
  const dialog = opened.page.getByRole('dialog', { name: 'Record Payment — PU-0071' })
  await dialog.getByLabel('Amount').fill(amount)
  return dialog
}

describe('a purchase and its payments', () => {
  it('shows the purchase with its cost badges, transfers and spreadsheets', async () => {
    await openPurchase()
    const items = opened.page.getByRole('table', { name: 'Purchase items' })
    await items.getByRole('row', { name: /Milk 1L/ }).getByText('Up').waitFor()
    await items.getByRole('row', { name: /Bread loaf/ }).getByText('Down').waitFor()
    await opened.page.getByRole('table', { name: 'Related transfers' }).getByText('In Transit').waitFor()
    await opened.page.getByText('Remaining Balance').waitFor()
    await shot('supply-detail-1280')
    await opened.page.getByRole('button', { name: 'Export CSV' }).click()
    const download = opened.page.waitForEvent('download')
    await opened.page.getByRole('menuitem', { name: /Items/ }).click()
    expect((await download).suggestedFilename()).toBe('PU-0071-items.csv')
  })

  it('prints the full purchase on A4 and the slip, each once, through the page’s print road', async () => {
    await openPurchase()
    await opened.page.getByRole('button', { name: 'Print A4' }).click()
    await opened.page.getByRole('menuitem', { name: 'Full purchase detail' }).click()
    await expect.poll(() => printedPages(opened.page)).toHaveLength(1)
    const [sheet = ''] = await printedPages(opened.page)
    expect(sheet).toContain('STOCK POSTING - #PU-0071')
    expect(sheet).toContain('Products supply from Acme Ltd on 10-Dec-2026 by Ada Obi')
    expect(sheet).toContain('Milk 1L')
    expect(sheet).toContain('210mm 297mm')
    await opened.page.getByRole('button', { name: 'Print Slip' }).click()
    await expect.poll(() => printedPages(opened.page)).toHaveLength(2)
    const slip = (await printedPages(opened.page))[1] ?? ''
    expect(slip).toContain('Powered by Quillmar - ')
    expect(slip).toContain('80mm')
  })

  it('asks for payment terms when a correction leaves money owed, then saves it with a due date and reloads the purchase', async () => {
    purchasing().termsRequired = [71]
    await openPath(opened.page, '/operations/stocks/posting')
    await opened.page.getByRole('table', { name: 'Stock purchases' }).getByRole('row', { name: /PU-0071/ }).getByRole('button', { name: 'Edit' }).click()
    const panel = opened.page.getByRole('region', { name: 'Correct Purchase' })
    await panel.getByText('Select a pencil to make a correction.').waitFor()
    await panel.getByRole('button', { name: readAs('Correct Milk 1L quantity') }).click()
    await panel.getByRole('textbox', { name: readAs('Milk 1L quantity') }).fill('5')
    await panel.getByRole('button', { name: readAs('Confirm Milk 1L quantity') }).click()
    await panel.getByText(readAs('Milk 1L / Quantity')).waitFor()
    await panel.getByRole('button', { name: 'Save Correction' }).click()
    await panel.getByRole('heading', { name: 'Payment Schedule Required' }).waitFor()
    await panel.getByText('This correction leaves a balance owed. Set a payment due date or Sale-or-Return threshold below, then save again.').waitFor()
    expect(purchasing().corrections).toEqual([])
    await shot('supply-correction-terms-1280')
    await panel.getByLabel('Payment Due Date').fill('2027-01-31')
    await panel.getByRole('button', { name: 'Save Correction' }).click()
    await opened.page.getByText('Purchase corrected.', { exact: true }).waitFor()
    await panel.waitFor({ state: 'detached' })
    await opened.page.getByLabel('Purchase summary').getByText('Due date: 31-Jan-2027').waitFor()
    await opened.page.getByRole('table', { name: 'Purchase items' }).getByRole('row', { name: /Milk 1L/ }).getByText('4,500').first().waitFor()
    expect(purchasing().corrections.map((correction) => correction.supplyId)).toEqual([71])
    const [{ body } = { body: {} }] = purchasing().corrections
    expect(body).toMatchObject({ dueDate: '2027-01-31', isSOR: false, items: [{ stockId: 7101, quantity: 5 }, { stockId: 7102, quantity: 2 }] })
  })

  it('corrects a purchase once when the reply of the correction is lost and Retry is pressed', async () => {
    const keys: unknown[] = []
    opened.page.on('request', (request) => {
      if (request.method() === 'PATCH' && request.url().endsWith('/supplies/71/correction')) keys.push((request.postDataJSON() as { idempotencyKey?: unknown }).idempotencyKey)
    })
    await openPurchase()
    await opened.page.getByRole('button', { name: 'Correct Purchase' }).click()
    const panel = opened.page.getByRole('region', { name: 'Correct Purchase' })
    await panel.getByRole('button', { name: readAs('Correct Bread loaf unit cost') }).click()
    await panel.getByRole('textbox', { name: readAs('Bread loaf unit cost') }).fill('420')
    await panel.getByRole('button', { name: readAs('Confirm Bread loaf unit cost') }).click()
    await panel.getByText(readAs('Bread loaf / Unit cost')).waitFor()
    // The service knows a correction by no key, so the cut comes once the answer has begun: a
    // connection closed before any byte lets the browser send it again before the page can read back.
    served.proxy?.cutNext('PATCH /supplies/71/correction', 'half-body')
    await panel.getByRole('button', { name: 'Save Correction' }).click()
    await retryIfUnconfirmed(panel)
    await opened.page.getByText('Purchase corrected.', { exact: true }).waitFor()
    expect(purchasing().corrections.map((correction) => correction.supplyId)).toEqual([71])
    expect(keys.length).toBeGreaterThanOrEqual(1)
    expect(new Set(keys).size).toBe(1)
    expect(typeof keys[0]).toBe('string')
  })

  it("saves the supplier's standing terms as sale or return", async () => {
    await openPurchase()
    await opened.page.getByRole('button', { name: 'Supply Terms' }).click()
    const dialog = opened.page.getByRole('dialog', { name: 'Supply Terms — Acme Ltd' })
    await expect.poll(() => dialog.getByLabel('Payment Due Days').inputValue()).toBe('30')
    await dialog.getByLabel('Sale or Return (SOR)').check()
    await dialog.getByLabel('Required Sold Percentage Before Payment Commences (%)').fill('80')
    await shot('supply-terms-1280')
    await dialog.getByRole('button', { name: 'Save Terms' }).click()
    await opened.page.getByText('Supply terms saved.', { exact: true }).waitFor()
    expect(purchasing().wizard.terms[1]).toEqual({ isSOR: true, sorThresholdPercent: 80, paymentDueDays: null })
  })

  it('records one payment when its reply is lost and retried, and a new one under a new key', async () => {
    const keys: unknown[] = []
    opened.page.on('request', (request) => {
      if (request.method() === 'PATCH' && request.url().endsWith('/supplies/71/payment')) keys.push((request.postDataJSON() as { uniqueReference?: unknown }).uniqueReference)
    })
    await openPurchase()
    const dialog = await payCash('1000')
    await shot('supply-payment-dialog-1280')
    served.proxy?.cutNext('PATCH /supplies/71/payment', 'before-answer')
    await dialog.getByRole('button', { name: 'Record Payment' }).click()
    await retryIfUnconfirmed(dialog)
    await opened.page.getByText('Payment recorded.', { exact: true }).waitFor()
    expect(purchasing().payments.map((payment) => payment.amount)).toEqual([1000])
    expect(keys.length).toBeGreaterThanOrEqual(1)
    expect(new Set(keys).size).toBe(1)

    await opened.page.getByLabel('Purchase summary').getByText('Partially Paid').waitFor()
    const again = await payCash('200')
    await again.getByRole('button', { name: 'Record Payment' }).click()
    await again.waitFor({ state: 'detached' })
    expect(purchasing().payments.map((payment) => payment.amount)).toEqual([1000, 200])
    expect(new Set(keys).size).toBe(2)
    expect(purchasing().payments[1]?.uniqueReference).not.toBe(purchasing().payments[0]?.uniqueReference)
  })

  it('keeps the form when a payment is refused, and names a missing bank account', async () => {
    await openPurchase()
    const dialog = await payCash('0')
    await dialog.getByRole('button', { name: 'Record Payment' }).click()
    await dialog.getByText('Enter an amount greater than 0.').waitFor()
    await dialog.getByLabel('Amount').fill('300')
    await dialog.getByLabel('Payment Mode').selectOption({ label: 'Bank Transfer' })
    await dialog.getByRole('button', { name: 'Record Payment' }).click()
    await dialog.getByText('Select a bank account.').waitFor()
    expect(purchasing().payments).toEqual([])
  })

  it('pays a supplier in advance once when the reply is lost, from the list', async () => {
    await openPath(opened.page, '/operations/stocks/posting')
    await opened.page.getByRole('table', { name: 'Stock purchases' }).getByText('Unpaid').waitFor()
    await shot('supply-list-1280')
    await opened.page.getByRole('button', { name: 'New' }).click()
    await opened.page.getByRole('menuitem', { name: 'Pay supplier' }).click()
    const dialog = opened.page.getByRole('dialog', { name: 'Pay Supplier' })
    await dialog.getByRole('button', { name: 'Record Payment' }).click()
    await dialog.getByText('Select a supplier.').waitFor()
    await dialog.getByLabel('Supplier').selectOption({ label: 'Bisi Foods' })
    await dialog.getByLabel('Amount').fill('750')
    served.proxy?.cutNext('POST /supplies/payments', 'half-body')
    await dialog.getByRole('button', { name: 'Record Payment' }).click()
    await retryIfUnconfirmed(dialog)
    await opened.page.getByText('Payment recorded. It stays available to apply to a purchase whenever you need it.').first().waitFor()
    expect(purchasing().payments).toEqual([expect.objectContaining({ supplierId: 2, supplyId: null, amount: 750, storeId: 5 })])
  })

  it('lists the last 30 days with their statistics, a search and the spreadsheet', async () => {
    await openPath(opened.page, '/operations/stocks/posting')
    const table = opened.page.getByRole('table', { name: 'Stock purchases' })
    await table.getByText('PU-0071').waitFor()
    await opened.page.getByText('2 Active').waitFor()
    await opened.page.getByText('0% Due').waitFor()
    await opened.page.getByLabel('Search').fill('bisi')
    await table.getByText('PU-0071').waitFor({ state: 'detached' })
    await table.getByText('PU-0070').waitFor()
    const download = opened.page.waitForEvent('download')
    await opened.page.getByRole('button', { name: 'Export to CSV' }).click()
    expect((await download).suggestedFilename()).toMatch(/^stock-purchases-\d{4}-\d{2}-\d{2}\.csv$/)
  })

  it('groups the purchases by supplier and month, and opens one group', async () => {
    await openPath(opened.page, '/operations/stocks/posting')
    await opened.page.getByRole('table', { name: 'Stock purchases' }).getByText('PU-0071').waitFor()
    const choice = opened.page.getByRole('group', { name: 'Group by' })
    await choice.getByLabel('Supplier').check()
    await choice.getByLabel('Month').check()
    const acme = opened.page.getByRole('row', { name: /Acme Ltd • 2026-12/ })
    await acme.waitFor()
    expect(await acme.getByRole('cell').allInnerTexts()).toEqual(['Acme Ltd • 2026-12', '1', '₦6,200.00', '₦0.00', '₦6,200.00'])
    await shot('supply-list-grouped-1280')
    const download = opened.page.waitForEvent('download')
    await opened.page.getByRole('button', { name: 'Export to CSV' }).click()
    expect((await download).suggestedFilename()).toMatch(/^stock-purchases-summary-\d{4}-\d{2}-\d{2}\.csv$/)
    await acme.click()
    const table = opened.page.getByRole('table', { name: 'Stock purchases' })
    await table.getByText('PU-0071').waitFor()
    expect(await table.getByText('PU-0070').count()).toBe(0)
    await opened.page.getByRole('button', { name: 'Remove Group filter' }).click()
    await opened.page.getByRole('row', { name: /Bisi Foods • 2026-12/ }).waitFor()
  })

  it('says a purchase failed to load and loads it on Try Again', async () => {
    served.service.setFault('GET /supplies/71', { status: 500 })
    try {
      await openPath(opened.page, '/operations/stocks/posting/detail/71')
      await opened.page.getByText('Failed to load supply details.').waitFor()
      await shot('supply-detail-failed-1280')
    } finally {
      served.service.setFault('GET /supplies/71', null)
    }
    await opened.page.getByRole('button', { name: 'Try Again' }).click()
    await opened.page.getByRole('heading', { name: 'Purchase PU-0071' }).waitFor()
  })
})
