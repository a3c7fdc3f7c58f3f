import type { Locator, Page } from 'playwright-core'
import { readWithin } from '../../src/test/isolation.ts'

// A toast's words are also read out for a second by the toast announcer, so a
// bare text lookup can match twice; look in the toast itself. A service name in
// it sits between invisible isolation marks: the words are found as they read.
export function toast(page: Page, text: string | RegExp): Locator {
  return page.locator('.kit-toast__message').filter({ hasText: typeof text === 'string' ? readWithin(text) : text })
}
