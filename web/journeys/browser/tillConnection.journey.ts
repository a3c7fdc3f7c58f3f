import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { join } from 'node:path'
import type { launchChromium } from '../support/chromium.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openWindowPage } from '../support/browserPage.ts'
import { openTill, productTile, TillProduct } from '../support/till.ts'
import { toast } from '../support/toasts.ts'

// The till as the connection comes and goes, and on a narrow screen.

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

beforeEach(async () => {
  served.service.screens.settingsDocument.config = { companyName: 'Acme Foods', authTimeout: 0, defaultReceipt: 0, offlineSalesMode: 2, showProductImages: false }
  served.service.sales.seed(40)
  const launched = await openWindowPage()
  chromium = launched.chromium
  page = launched.page
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const settingsReads = (): number => served.service.requests.filter((request) => request.method === 'GET' && request.path === '/settings').length
const banner = () => page.locator('.terminal__offline')

describe('the till and its connection', () => {
  it('tells the cashier when the connection goes and comes back, shows what can be sold offline, and refreshes on return', async () => {
    await openTill(page, served.site.origin)
    // Nothing was lost: nothing is restored.
    expect(await toast(page, /^Connection restored/).count()).toBe(0)
    expect(await banner().count()).toBe(0)

    await chromium?.context.setOffline(true)
    await toast(page, 'Connection lost. Sales will be queued.').first().waitFor()
    await banner().getByText('Offline mode.').waitFor()
    await banner().getByText(/^Selling from cached product data\. (59m|1h) remaining\.$/).waitFor()
    await banner().getByText(/^Trusted sales time: \d\d:\d\d:\d\d · valid for (59m|1h)\.$/).waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'till-offline-1200x820.png') })

    const before = settingsReads()
    await chromium?.context.setOffline(false)
    await toast(page, 'Connection restored. Syncing offline sales...').first().waitFor()
    await banner().waitFor({ state: 'detached' })
    await expect.poll(settingsReads).toBeGreaterThan(before)
  })

  it('says sales are unavailable offline once the product data has expired', async () => {
    await page.clock.install()
    await openTill(page, served.site.origin)
    await chromium?.context.setOffline(true)
    await banner().getByText('Offline mode.').waitFor()
    await page.clock.fastForward('01:00:30')
    await banner().getByText('Offline — sales unavailable.').waitFor()
    await banner().getByText('Product data has expired or was never loaded on this device. Connect to the internet to continue selling.').waitFor()
  })
})

describe('the till on a narrow screen', () => {
  it('keeps the cart in a drawer opened from the floating button, and checks out from it', async () => {
    await page.setViewportSize({ width: 700, height: 820 })
    await openTill(page, served.site.origin)
    await productTile(page, TillProduct).click()
    await productTile(page, TillProduct).click()
    expect(await page.getByRole('complementary', { name: 'Cart' }).count()).toBe(0)
    const folder = await screenshotFolder('chromium')
    await page.screenshot({ path: join(folder, 'till-narrow-700x820.png') })
    await page.getByRole('button', { name: 'View Cart (2)' }).click()
    const drawer = page.getByRole('dialog', { name: 'Shopping Cart' })
    await drawer.getByRole('button', { name: /^Checkout/ }).waitFor()
    await page.screenshot({ path: join(folder, 'till-narrow-drawer-700x820.png') })
    await drawer.getByRole('button', { name: /^Checkout/ }).click()
    await drawer.waitFor({ state: 'detached' })
    const checkout = page.getByRole('dialog', { name: 'Checkout' })
    await checkout.getByRole('button', { name: /^Outstanding: / }).waitFor()
    await checkout.getByRole('button', { name: 'Close' }).click()

    await page.setViewportSize({ width: 1200, height: 820 })
    await page.getByRole('complementary', { name: 'Cart' }).waitFor()
  })
})
