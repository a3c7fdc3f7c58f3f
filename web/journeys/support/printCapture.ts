import type { Page } from 'playwright-core'

// The browser's print dialog replaced, before the page loads, by a recorder of
// the printed document's markup (print frames record into the top window).
export async function capturePrints(page: Page): Promise<void> {
  await page.addInitScript(() => {
    window.print = () => {
      const top = window.top as unknown as { __printed?: string[] }
      top.__printed = [...(top.__printed ?? []), document.documentElement.outerHTML]
    }
  })
}

export const printedPages = (page: Page): Promise<string[]> => page.evaluate(() => (window as unknown as { __printed?: string[] }).__printed ?? [])
