import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { purchasingData } from '../../src/features/purchasing/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { openWindowPage, type Chromium } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { readAs } from '../support/isolation.ts'

const served = servedPage({ cuttingProxy: true })
let chromium: Chromium | null = null
let page: Page

const purchasing = () => served.service.screens.purchasing
const quantity = (name: string) => page.getByLabel(readAs(`Return quantity of ${name}`))
const shot = async (name: string) => {
  await page.setViewportSize({ width: 1280, height: 800 })
  await page.screenshot({ path: `${await screenshotFolder('chromium')}/${name}.png`, fullPage: false })
  expect(await accessibilityProblems(page)).toEqual([])
}
const chosen = (label: string, option: string) => page.getByLabel(label, { exact: true }).locator('option:checked', { hasText: option }).waitFor({ state: 'attached' })
const returnsOf = () => purchasing().returns.map((entry) => [entry.store, entry.description, entry.quantity])

// The cataloguer sees costs (187) and adjusts stock.
beforeEach(async () => {
  Object.assign(purchasing(), purchasingData())
  ;({ chromium, page } = await openWindowPage())
  await page.setViewportSize({ width: 1280, height: 800 })
  await signInToSolo(page, served.site.origin, 'cataloguer')
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

async function chooseAcmeLines(milk: string, bread: string) {
  await openPath(page, '/operations/stocks/posting/refunds')
  await page.getByText('Find a purchase to refund').waitFor()
  await page.getByRole('combobox', { name: 'Supplier', exact: true }).selectOption({ label: 'Acme Ltd' })
  await page.getByRole('button', { name: readAs('Add Milk 1L at Main Store') }).click()
  await page.getByRole('button', { name: readAs('Add Bread loaf at Front Shop') }).click()
  await quantity('Milk 1L at Main Store').fill(milk)
  await quantity('Bread loaf at Front Shop').fill(bread)
}

async function confirmRefund() {
  await page.getByRole('button', { name: 'Review refund' }).click()
  const dialog = page.getByRole('dialog', { name: 'Review refund' })
  await dialog.getByText('Confirming records the refund immediately. Complete the physical handover later from Pending dispatch.').waitFor()
  await dialog.getByRole('button', { name: 'Confirm Refund' }).click()
  return dialog
}

describe('stock posting in Chromium', () => {
  it("returns the first store once when the second store's return fails and the refund is confirmed again, edited", async () => {
    await openPath(page, '/operations/stocks/posting/refunds')
    await page.getByText('Find a purchase to refund').waitFor()
    await shot('supply-refund-empty')

    purchasing().refuseStores.push(2)
    await chooseAcmeLines('2', '2.5')
    await page.getByText('This product requires a whole quantity.').waitFor()
    expect(await page.getByRole('button', { name: 'Review refund' }).isDisabled()).toBe(true)
    await quantity('Bread loaf at Front Shop').fill('3')
    await shot('supply-refund-lines')

    await confirmRefund()
    await page.getByText('The supplier return for this store could not be recorded.').waitFor()
    await page.getByText('are recorded. Confirm again to record the rest', { exact: false }).waitFor()
    expect(returnsOf()).toEqual([['Main Store', 'Milk 1L', 2]])
    await shot('supply-refund-part-way')

    // The recorded store's line no longer changes; the other one is edited before confirming again.
    expect(await quantity('Milk 1L at Main Store').count()).toBe(0)
    await quantity('Bread loaf at Front Shop').fill('2')
    await confirmRefund()
    await page.getByText('Supply refund recorded and awaiting physical dispatch.').waitFor()
    expect(returnsOf()).toEqual([
      ['Main Store', 'Milk 1L', 2],
      ['Front Shop', 'Bread loaf', 2],
    ])
    expect(purchasing().returnStock.map((row) => row.availableQuantity)).toEqual([8, 5.5, 4])

    const pending = page.getByRole('region', { name: 'Pending dispatch' })
    await pending.getByRole('row').filter({ hasText: 'Bread loaf' }).waitFor()
    await shot('supply-refund-pending')
    await pending.getByRole('checkbox', { name: readAs('Select Milk 1L') }).check()
    await pending.getByRole('button', { name: 'Complete dispatch' }).click()
    await page.getByText('Selected refunds dispatched.').waitFor()
    await pending.getByRole('row').filter({ hasText: 'Milk 1L' }).waitFor({ state: 'detached' })
    expect(purchasing().returns.map((entry) => entry.pending)).toEqual([false, true])
  })

  // Cut after the service recorded the first store's return; the user presses
  // Retry: the return goes again under its reference, and the service answers
  // it as the first.
  it.each<Cut>(['after-headers', 'half-body'])('records each store once when the reply of a return is cut %s', async (cut) => {
    const sent: { storeId: unknown; uniqueReference: unknown }[] = []
    page.on('request', (request) => {
      if (request.method() === 'POST' && new URL(request.url()).pathname === '/inventory-operations/supplier-returns') {
        const { storeId, uniqueReference } = request.postDataJSON() as { storeId?: unknown; uniqueReference?: unknown }
        sent.push({ storeId, uniqueReference })
      }
    })
    served.proxy?.cutNext('POST /inventory-operations/supplier-returns', cut)
    await chooseAcmeLines('1', '1')
    const dialog = await confirmRefund()
    await dialog.getByText('pressing it will not record it twice', { exact: false }).waitFor()
    await dialog.getByRole('button', { name: 'Retry' }).click()
    await page.getByText('Supply refund recorded and awaiting physical dispatch.').waitFor()
    expect(returnsOf()).toEqual([
      ['Main Store', 'Milk 1L', 1],
      ['Front Shop', 'Bread loaf', 1],
    ])
    expect(purchasing().returnStock.map((row) => row.availableQuantity)).toEqual([9, 6.5, 4])
    // The cut store's return went twice, both times under one reference.
    const [first, again] = sent
    expect(again).toEqual(first)
    expect(sent.filter((entry) => entry.storeId === first.storeId)).toHaveLength(2)
  })

  it('records each store once when the reply of a return is lost and Retry is pressed', async () => {
    purchasing().dropReplies.push('POST /inventory-operations/supplier-returns')
    await chooseAcmeLines('1', '1')
    const dialog = await confirmRefund()
    await dialog.getByText('Not confirmed').waitFor()
    await dialog.getByRole('button', { name: 'Retry' }).click()
    await page.getByText('Supply refund recorded and awaiting physical dispatch.').waitFor()
    expect(returnsOf()).toEqual([
      ['Main Store', 'Milk 1L', 1],
      ['Front Shop', 'Bread loaf', 1],
    ])
  })

  it('saves a purchase draft, leaves it parked and opens it again', async () => {
    await openPath(page, '/operations/stocks/posting/new')
    await page.getByRole('heading', { name: 'Stock Purchase' }).waitFor()
    await page.getByLabel('Receiving Store').selectOption({ label: 'Front Shop' })
    await page.getByRole('combobox', { name: 'Supplier', exact: true }).selectOption({ label: 'Bisi Foods' })
    await page.getByRole('button', { name: 'Save Pending' }).click()
    await page.getByText(/^Draft saved \(LY\d+\)\.$/).waitFor()

    await page.getByRole('button', { name: 'Close' }).click()
    const leave = page.getByRole('dialog', { name: 'Leave Purchase?' })
    await leave.getByText('You have an in-progress purchase with unsaved changes. What would you like to do before leaving?').waitFor()
    await shot('purchase-leave')
    await leave.getByRole('button', { name: 'Save as Draft' }).click()

    const drafts = page.getByRole('list', { name: 'Purchase drafts' })
    const parked = drafts.getByRole('listitem').filter({ hasText: 'Bisi Foods' })
    await parked.waitFor()
    expect(await drafts.getByRole('listitem').count()).toBe(1)
    await shot('stock-purchases-drafts')

    // A new purchase started on this device is not replaced without asking.
    await openPath(page, '/operations/stocks/posting/new')
    await page.getByLabel('Receiving Store').selectOption({ label: 'Main Store' })
    await openPath(page, '/operations/stocks/posting')
    await drafts.getByRole('button', { name: 'Continue Draft' }).waitFor()
    await parked.getByRole('button', { name: 'Continue Purchase' }).click()
    const replace = page.getByRole('alertdialog', { name: 'Replace Purchase Draft?' })
    await replace.getByRole('button', { name: 'Replace' }).click()

    await page.getByRole('heading', { name: 'Stock Purchase' }).waitFor()
    await chosen('Receiving Store', 'Front Shop')
    await chosen('Supplier', 'Bisi Foods')
    await page.reload()
    await page.getByRole('heading', { name: 'Stock Purchase' }).waitFor()
    await chosen('Receiving Store', 'Front Shop')
  })
})
