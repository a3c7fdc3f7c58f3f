import type { Page } from 'playwright-core'

// Signs in to the fake's "solo" business (no device registration) and waits
// until the shell has settled with the signed-in settings: the shell is rebuilt
// once they arrive, and a journey acting on the first shell would race it.
export async function signInToSolo(page: Page, origin: string, username: string): Promise<void> {
  await page.goto(origin)
  await page.getByPlaceholder('Business ID').fill('solo')
  await page.getByRole('button', { name: 'Continue' }).click()
  await page.getByPlaceholder('Enter your username').fill(username)
  await page.getByPlaceholder('Enter your password').fill(`${username}-pass`)
  const settled = page.waitForResponse((response) => new URL(response.url()).pathname === '/settings')
  await page.getByRole('button', { name: 'Sign In' }).click()
  await settled
  // The shell is up: its section links are in the page at every width, hidden on a narrow screen where the bottom bar stands for them.
  await page.getByRole('navigation', { name: 'Sections', includeHidden: true }).waitFor({ state: 'attached' })
}

// Opens an address of the running page as its router would, without a reload.
export async function openPath(page: Page, path: string): Promise<void> {
  await page.evaluate((target) => {
    window.history.pushState({}, '', target)
    window.dispatchEvent(new PopStateEvent('popstate'))
  }, path)
}
