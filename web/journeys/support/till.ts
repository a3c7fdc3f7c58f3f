import type { Locator, Page } from 'playwright-core'
import { openPath } from './signedIn.ts'

export const TillProduct = 'Golden Rice 250g #1'

// A product tile's add button: named by all it shows, "Add" and the product's
// name first, then its code and price.
export const productTile = (page: Page, product: string): Locator =>
  page.getByRole('button', { name: new RegExp(`^Add ${product.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')} `) })

// A registered till at Acme's Main Street, signed in (a cashier unless told), on the Sales screen
// once the product's tile shows.
export async function openTill(page: Page, origin: string, username = 'ada', product: string | RegExp = TillProduct): Promise<void> {
  await page.goto(origin)
  await page.getByPlaceholder('Business ID').fill('acme')
  await page.getByRole('button', { name: 'Continue' }).click()
  await page.getByRole('button', { name: 'Main Street' }).click()
  await page.getByRole('button', { name: 'Select Outlet' }).click()
  await page.getByPlaceholder("e.g., Front Counter, Manager's Laptop, Back Office").fill('Till 1')
  await page.getByRole('button', { name: 'Continue' }).click()
  await page.getByPlaceholder('Username').fill('admin')
  await page.getByPlaceholder('Password').fill('admin-pass')
  await page.getByRole('button', { name: 'Register Device' }).click()
  await page.getByPlaceholder('Enter your username').fill(username)
  await page.getByPlaceholder('Enter your password').fill(`${username}-pass`)
  await page.getByRole('button', { name: 'Sign In' }).click()
  // The shell is up: its section links are in the page at every width, hidden on a narrow screen where the bottom bar stands for them.
  await page.getByRole('navigation', { name: 'Sections', includeHidden: true }).waitFor({ state: 'attached' })
  await page.goto(`${origin}/sales/sales/index`)
  // The till asks for its store first.
  await page.getByRole('radio', { name: /Main Store/ }).click()
  await page.getByRole('button', { name: 'Confirm Selection' }).click()
  await (typeof product === 'string' ? productTile(page, product) : page.getByRole('button', { name: product }).first()).waitFor()
  await headerNamesMainStore(page)
}

// The header names the store just chosen, not the one read when the screen opened.
const headerNamesMainStore = (page: Page) => page.getByText(/ FROM\s*Main Store$/).waitFor()

// A selling screen of a signed-in till, its store chosen when it asks for one.
export async function openTillScreen(page: Page, path: string, product = TillProduct): Promise<void> {
  await openPath(page, path)
  const store = page.getByRole('radio', { name: /Main Store/ })
  const tile = productTile(page, product)
  await store.or(tile).first().waitFor()
  if (await store.isVisible()) {
    await store.click()
    await page.getByRole('button', { name: 'Confirm Selection' }).click()
    await headerNamesMainStore(page)
  }
  await tile.waitFor()
}
