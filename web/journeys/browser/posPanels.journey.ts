import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { launchChromium } from '../support/chromium.ts'
import { screenshotFolder, Viewports } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { productTile } from '../support/till.ts'
import { readAs } from '../support/isolation.ts'

// The point-of-sale panels put together as a till: filled by taps, kept on
// the device across a reload, and pictured at the program's window size.

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>>
let page: Page

beforeAll(async () => {
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  page.setDefaultTimeout(8_000)
  await page.setViewportSize(Viewports[0])
})

afterAll(async () => {
  await chromium.close()
})

const cartLines = () => page.getByRole('list', { name: 'Cart lines' }).getByRole('listitem')

describe('the till panels', () => {
  it('fill the cart from the grid, keep it across a reload and show its total', async () => {
    await page.goto(`${served.site.origin}/?screen=pos-panels`)
    await page.getByText('Your cart is empty').waitFor()
    for (const name of ['Golden Rice 5kg', 'Palm Oil 1L', 'Bottled Water', 'Golden Rice 5kg', 'Gift Wrapping']) {
      await productTile(page, name).click()
    }
    await page.getByRole('button', { name: readAs('Increase Bottled Water') }).first().click()
    await expect.poll(() => cartLines().count()).toBe(4)
    await page.getByRole('button', { name: 'Select customer' }).click()
    await page.getByRole('button', { name: /Adaeze Obi/ }).click()

    await page.reload()
    await expect.poll(() => cartLines().count()).toBe(4)
    // 2 × 12,500 + 2,300 + 2 × 300 + 500 = 28,400, 7.5 % on the taxable rice and water (25,600): 30,320.
    const checkout = page.getByRole('button', { name: /^Checkout · / })
    expect(await checkout.textContent()).toMatch(/30,320\.00/)

    const into = await screenshotFolder('chromium')
    await page.screenshot({ path: `${into}/pos-panels-${String(Viewports[0].width)}x${String(Viewports[0].height)}.png` })
    // Everything a cashier needs is on the screen without scrolling.
    const box = await checkout.boundingBox()
    expect(box && box.y + box.height).toBeLessThanOrEqual(Viewports[0].height)
  })
})
