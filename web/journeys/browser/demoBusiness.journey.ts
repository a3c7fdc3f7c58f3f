import { describe, it } from 'vitest'
import { addDemoBusiness, DemoBusinessId, DemoManager } from '../fakeService/demoBusiness.ts'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { join } from 'node:path'

// The demonstration business agrees with itself: what the till sells is what
// the back office lists.

const served = servedPage({ prepare: addDemoBusiness })
const browser = browserPage(undefined, { size: { width: 1280, height: 800 } })

describe('the demonstration business', () => {
  it('lists the till’s products in the manager’s products list', async () => {
    const { page } = browser
    await page.goto(served.site.origin)
    await page.getByPlaceholder('Business ID').fill(DemoBusinessId)
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByPlaceholder('Enter your username').fill(DemoManager.username)
    await page.getByPlaceholder('Enter your password').fill(DemoManager.password)
    await page.getByRole('button', { name: 'Sign In' }).click()
    await page.getByRole('navigation', { name: 'Sections', includeHidden: true }).waitFor()
    await page.goto(`${served.site.origin}/administrative/products/products`)
    const sold = served.service.sales.products.filter((item) => item.type === 0)
    await page.getByText(`All (${String(sold.length)})`, { exact: true }).waitFor()
    await page.getByText(sold[0].description, { exact: true }).waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'demo-products.png') })
    const last = sold[sold.length - 1]
    await page.getByPlaceholder('Search products by name, code, category…').fill(last.code)
    await page.getByText(last.description, { exact: true }).waitFor()
  })
})
