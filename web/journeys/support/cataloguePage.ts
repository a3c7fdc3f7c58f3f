import type { Page } from 'playwright-core'
import { openWindowPage, type Chromium } from './browserPage.ts'
import { openPath, signInToSolo } from './signedIn.ts'

export type { Chromium }

// Chromium at the window's size, signed in as the catalogue administrator on
// the products list; `prepare` runs in the page before its own scripts,
// `routes` sets the page's own request routes before it loads.
export async function openCataloguePage(origin: string, prepare?: () => void, routes?: (page: Page) => Promise<unknown>): Promise<{ chromium: Chromium; page: Page }> {
  const { chromium, page } = await openWindowPage()
  if (prepare) await page.addInitScript(prepare)
  if (routes) await routes(page)
  await signInToSolo(page, origin, 'cataloguer')
  await openPath(page, '/administrative/products/products')
  await page.getByRole('heading', { name: 'Products & Services' }).waitFor()
  await page.getByText('Milk 1L').first().waitFor()
  return { chromium, page }
}

// A screenshot for a look by hand, when a folder is named for them.
export async function catalogueShot(page: Page, name: string): Promise<void> {
  const folder = process.env.QUILLMAR_CATALOGUE_SHOTS
  if (folder) await page.screenshot({ path: `${folder}/${name}.png` })
}
