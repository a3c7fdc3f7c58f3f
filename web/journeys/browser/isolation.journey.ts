import { describe, expect, it } from 'vitest'
import type { Page, Route } from 'playwright-core'
import { Override, unisolatedTexts } from '../../src/test/isolation.ts'
import { browserPage } from '../support/browserPage.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

// Every record name the service sends begins with a right-to-left override;
// on each main screen no such name may stand outside an isolating element.

const served = servedPage()
const browser = browserPage()

// The fields that carry a record's name, a person's name or a note.
const NameFields = new Set(['name', 'description', 'fullName', 'customer', 'customerName', 'supplier', 'supplierName', 'store', 'storeName', 'outletName', 'staff', 'staffName', 'productDescription', 'remarks', 'notes'])

const hostile = (value: unknown, field = ''): unknown => {
  if (Array.isArray(value)) return value.map((item) => hostile(item))
  if (value !== null && typeof value === 'object') return Object.fromEntries(Object.entries(value).map(([key, inner]) => [key, hostile(inner, key)]))
  return typeof value === 'string' && value !== '' && NameFields.has(field) ? `${Override}${value}` : value
}

async function withHostileNames(route: Route): Promise<void> {
  const response = await route.fetch()
  if (!(response.headers()['content-type'] ?? '').includes('json')) {
    await route.fulfill({ response })
    return
  }
  await route.fulfill({ response, json: hostile(await response.json()) })
}

async function unisolatedOn(page: Page): Promise<string[]> {
  const body = await page.evaluateHandle(() => document.body)
  return page.evaluate(unisolatedTexts, body)
}

// A screen: who opens it, where, what it shows once its records are in, and
// the tab to open first if any.
const screens: [string, string, string, string, string?][] = [
  ['the catalogue', 'ada', '/administrative/products/products', 'Milk 1L'],
  ['Store Stocks', 'ada', '/operations/stocks/stocks', 'Milk 1L'],
  ['the purchases', 'ada', '/operations/stocks/posting', 'PU-'],
  ['the customers', 'ada', '/operations/accounts/transactoraccounts', 'Amaka Obi'],
  ['the reservations', 'frontdesk', '/sales/sales/reservations', 'R-1001', 'Reservations'],
]

describe('service names with a direction override', () => {
  it.each(screens)('are each isolated on %s', async (_screen, user, path, shown, tab) => {
    const { page } = browser
    await page.route(`${served.service.origin}/**`, withHostileNames)
    await signInToSolo(page, served.site.origin, user)
    await openPath(page, path)
    if (tab !== undefined) await page.getByRole('tab', { name: tab }).click()
    await page.getByText(shown).first().waitFor()
    expect(await unisolatedOn(page)).toEqual([])
  })
})
