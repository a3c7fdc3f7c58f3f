import { afterEach, beforeEach } from 'vitest'
import type { Page } from 'playwright-core'
import { launchChromium } from './chromium.ts'

export type Chromium = Awaited<ReturnType<typeof launchChromium>>

export interface WindowOptions {
  // The window's size; screenshots want 1280 × 800.
  size?: { width: number; height: number }
  // How long a step waits for what the user would see.
  timeoutMs?: number
}

// Chromium with one page at the window's size, the browser-app prompt dismissed.
// The app prompt stands over the shell as a dialog; journeys start with it
// dismissed. Only the top document: a sandboxed preview frame has no storage
// and would fail on reading it.
export async function dismissAppPrompt(page: Page): Promise<void> {
  await page.addInitScript(() => {
    if (window !== window.top) return
    localStorage.setItem('quillmar.browserAppPrompt.dismissedUntil', String(Date.now() + 86_400_000))
  })
}

export async function openWindowPage({ size = { width: 1200, height: 820 }, timeoutMs = 8_000 }: WindowOptions = {}): Promise<{ chromium: Chromium; page: Page }> {
  const chromium = await launchChromium()
  const page = await chromium.context.newPage()
  await page.setViewportSize(size)
  page.setDefaultTimeout(timeoutMs)
  await dismissAppPrompt(page)
  return { chromium, page }
}

// A fresh Chromium page for every test of a file, at the window's size, with
// the browser-app prompt dismissed and `prepare` run on it (a sign-in, a
// stubbed print dialog) before the test; the browser is closed after it.
export function browserPage(prepare: (page: Page) => Promise<void> = () => Promise.resolve(), options: WindowOptions = {}): { readonly page: Page } {
  let chromium: Chromium | null = null
  let page: Page | null = null
  beforeEach(async () => {
    ;({ chromium, page } = await openWindowPage(options))
    await prepare(page)
  })
  afterEach(async () => {
    await chromium?.close()
    chromium = null
    page = null
  })
  return {
    get page() {
      if (page === null) throw new Error('The page exists only while a test runs.')
      return page
    },
  }
}
