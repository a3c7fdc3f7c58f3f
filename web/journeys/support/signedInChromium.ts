import { afterEach, beforeEach } from 'vitest'
import type { Page } from 'playwright-core'
import { launchChromium } from './chromium.ts'
import type { ServedPage } from './servedPage.ts'
import { signInToSolo } from './signedIn.ts'

// Chromium with one page at the program's window size, the browser-app prompt put off.
export async function launchPage(): Promise<{ chromium: Awaited<ReturnType<typeof launchChromium>>; page: Page }> {
  const chromium = await launchChromium()
  const page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1200, height: 820 })
  page.setDefaultTimeout(8_000)
  await page.addInitScript(() => {
    localStorage.setItem('quillmar.browserAppPrompt.dismissedUntil', String(Date.now() + 86_400_000))
  })
  return { chromium, page }
}

// A fresh Chromium page at the program's window size for each test, signed in
// to the served page as `username` with the browser-app prompt put off.
// `current()` is the test's page.
export function signedInChromium(served: ServedPage, username: string): { current: () => Page } {
  let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
  let page: Page | null = null
  beforeEach(async () => {
    const launched = await launchPage()
    chromium = launched.chromium
    page = launched.page
    await signInToSolo(page, served.site.origin, username)
  })
  afterEach(async () => {
    await chromium?.close()
    chromium = null
    page = null
  })
  return {
    current: () => {
      if (!page) throw new Error('No page outside a test.')
      return page
    },
  }
}
