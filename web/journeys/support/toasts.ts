import type { Locator, Page } from 'playwright-core'

// A toast's words are also read out for a second by the toast announcer, so a
// bare text lookup can match twice; look in the toast itself.
export function toast(page: Page, text: string | RegExp): Locator {
  return page.locator('.kit-toast__message').filter({ hasText: text })
}
