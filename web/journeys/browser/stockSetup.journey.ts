import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { stockSetupData } from '../../src/features/stock/setup/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { openWindowPage, type Chromium } from '../support/browserPage.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

// The inventory set-up tabs over the fake service, a location whose products
// did not load, and an incentive whose reply is cut on its way back.

const served = servedPage({ cuttingProxy: true })
let chromium: Chromium | null = null
let page: Page

const setup = () => served.service.screens.stockSetup

beforeEach(async () => {
  Object.assign(setup(), stockSetupData())
  ;({ chromium, page } = await openWindowPage())
  await signInToSolo(page, served.site.origin, 'ada')
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const Tabs: [string, string][] = [
  ['Locations', 'Aisle 1'],
  ['Location groups', 'Chilled'],
  ['Adjustment types', 'General Stock Count'],
  ['Return reasons', 'Supplier agreement'],
]

describe('inventory set-up in Chromium', () => {
  it('shows each tab with its records, at the laptop and the phone sizes', async () => {
    await openPath(page, '/administrative/stocks/inventorysetup')
    await page.getByRole('cell', { name: 'Aisle 1' }).waitFor()
    const folder = await screenshotFolder('chromium')
    for (const [tab, cell] of Tabs) {
      await page.getByRole('tab', { name: tab }).click()
      await page.getByRole('cell', { name: cell, exact: true }).waitFor()
      for (const size of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
        await page.setViewportSize(size)
        await page.getByRole('cell', { name: cell, exact: true }).waitFor()
        await page.screenshot({ path: `${folder}/inventory-setup-${tab.toLowerCase().replace(/ /g, '-')}-${String(size.width)}.png`, fullPage: true })
        expect(await accessibilityProblems(page)).toEqual([])
      }
      await page.setViewportSize({ width: 1280, height: 800 })
    }
    expect(await page.getByRole('row').filter({ hasText: 'System default' }).getByRole('button').count()).toBe(0)

    await page.getByRole('tab', { name: 'Reorder levels' }).click()
    await page.getByRole('button', { name: 'Last 3 months' }).click()
    await page.getByText('90 days selected').waitFor()
    await page.getByRole('button', { name: 'Generate recommendations' }).click()
    await page.getByText('Recommendations generated.').waitFor()
    await page.getByRole('cell', { name: 'Steady sales' }).waitFor()
    for (const size of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
      await page.setViewportSize(size)
      await page.screenshot({ path: `${folder}/inventory-setup-reorder-levels-${String(size.width)}.png`, fullPage: true })
      expect(await accessibilityProblems(page)).toEqual([])
    }
  })

  it('offers no save of location products whose load failed, and sends nothing', async () => {
    setup().failLoads.push('GET /inventory-operations/locations/:id/products')
    await openPath(page, '/administrative/stocks/inventorysetup?tab=locations')
    await page.getByRole('row').filter({ hasText: 'Aisle 1' }).getByRole('button', { name: 'Assign products' }).click()
    const dialog = page.getByRole('dialog', { name: 'Assign products — Aisle 1' })
    await dialog.getByText('The service could not read this list.').waitFor()
    await dialog.getByRole('button', { name: 'Try again' }).waitFor()
    expect(await dialog.getByRole('button', { name: 'Save' }).isDisabled()).toBe(true)
    expect(await dialog.getByRole('checkbox').count()).toBe(0)
    await page.setViewportSize({ width: 1280, height: 800 })
    const folder = await screenshotFolder('chromium')
    await page.screenshot({ path: `${folder}/inventory-setup-location-products-failed-1280.png` })
    expect(await accessibilityProblems(page)).toEqual([])

    // Once the assignment loads, the save replaces it with what is ticked.
    setup().failLoads.length = 0
    await dialog.getByRole('button', { name: 'Try again' }).click()
    await dialog.getByRole('checkbox', { name: 'Bread loaf' }).check()
    await dialog.getByRole('button', { name: 'Save' }).click()
    await page.getByText('Location products saved.').waitFor()
    expect(setup().productSaves).toEqual([{ locationId: 11, productIds: [101, 102] }])
  })
})

describe('stock incentives in Chromium', () => {
  it('lists the activities with their statistics, at the laptop and the phone sizes', async () => {
    await openPath(page, '/operations/stocks/incentives')
    await page.getByRole('cell', { name: 'INC-1' }).waitFor()
    const folder = await screenshotFolder('chromium')
    for (const size of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
      await page.setViewportSize(size)
      await page.getByRole('cell', { name: 'SMP-2' }).waitFor()
      await page.screenshot({ path: `${folder}/stock-incentives-${String(size.width)}.png`, fullPage: true })
      expect(await accessibilityProblems(page)).toEqual([])
    }
    await page.setViewportSize({ width: 1280, height: 800 })
    await page.getByRole('button', { name: 'New activity' }).click()
    await page.getByRole('menuitem', { name: 'Give product samples' }).click()
    const dialog = page.getByRole('dialog', { name: 'Give product samples' })
    await dialog.getByLabel('Customer').selectOption({ label: 'Amaka Obi' })
    await page.screenshot({ path: `${folder}/stock-incentives-give-samples-1280.png` })
    expect(await accessibilityProblems(page)).toEqual([])
    await dialog.getByRole('button', { name: 'Cancel' }).click()

    setup().incentives.length = 0
    await page.getByRole('button', { name: 'Refresh' }).click()
    await page.getByText('No incentives or samples recorded yet.').waitFor()
    await page.screenshot({ path: `${folder}/stock-incentives-empty-1280.png` })
    expect(await accessibilityProblems(page)).toEqual([])
  })
})

// The service knows an incentive by no key: its reply is cut after the
// headers or half the body, where the browser sends nothing again itself.
const Cuts: Cut[] = ['after-headers', 'half-body']

describe('an incentive whose reply is cut', () => {
  it.each(Cuts)('cut %s: one record', async (cut) => {
    await openPath(page, '/operations/stocks/incentives')
    await page.getByRole('cell', { name: 'INC-1' }).waitFor()
    await page.getByRole('button', { name: 'New activity' }).click()
    await page.getByRole('menuitem', { name: 'Receive incentive' }).click()
    const dialog = page.getByRole('dialog', { name: 'Receive incentive' })
    await dialog.getByLabel('Store').selectOption({ label: 'Main Store' })
    await dialog.getByLabel('Supplier').selectOption({ label: 'Acme Ltd' })
    await dialog.getByLabel('Product').selectOption({ label: 'Milk 1L' })
    await dialog.getByLabel('Quantity').fill('3')
    await dialog.getByLabel('Reference cost').fill('900')
    await dialog.getByRole('button', { name: 'Add product' }).click()
    await dialog.getByRole('cell', { name: 'Milk 1L', exact: true }).waitFor()
    served.proxy?.cutNext('POST /inventory-operations/incentives', cut)
    await dialog.getByRole('button', { name: 'Complete activity' }).click()
    await dialog.waitFor({ state: 'detached' })
    await page.getByText('No answer came back, but the service holds it. It was recorded. Incentive recorded.').waitFor()
    expect(setup().incentiveBodies).toEqual([expect.objectContaining({ storeId: 1, transactorId: 1, typeId: 0, sendMode: false })])
    expect(setup().incentives.filter((row) => row.no === 'INC-3')).toHaveLength(1)
  })
})
