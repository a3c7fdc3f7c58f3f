import type { Page } from 'playwright-core'
import { launchChromium } from './chromium.ts'

export const TillProduct = 'Golden Rice 250g #1'

// A registered till at Acme's Main Street, signed in (a cashier unless told), on the Sales screen.
export async function openTill(page: Page, origin: string, username = 'ada'): Promise<void> {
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
  await page.getByRole('navigation', { name: 'Sections', includeHidden: true }).waitFor()
  await page.goto(`${origin}/sales/sales/index`)
  // The till asks for its store first.
  await page.getByRole('radio', { name: /Main Store/ }).click()
  await page.getByRole('button', { name: 'Confirm Selection' }).click()
  await page.getByRole('button', { name: `Add ${TillProduct}` }).waitFor()
}

// Chromium with one page at the till's window size, the browser-app prompt dismissed.
export async function launchTillPage(): Promise<{ chromium: Awaited<ReturnType<typeof launchChromium>>; page: Page }> {
  const chromium = await launchChromium()
  const page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1200, height: 820 })
  page.setDefaultTimeout(8_000)
  await page.addInitScript(() => {
    localStorage.setItem('quillmar.browserAppPrompt.dismissedUntil', String(Date.now() + 86_400_000))
  })
  return { chromium, page }
}
