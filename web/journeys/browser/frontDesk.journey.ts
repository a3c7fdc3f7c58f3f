import { join } from 'node:path'
import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { hotelData, hotelGuestRows } from '../../src/features/hotel/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { launchChromium } from '../support/chromium.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'
import { readAs } from '../support/isolation.ts'

// The hotel front desk against the fake: a reservation paid once whatever
// happens to its reply, check-ins the service confirmed, guests found or
// added, their identification kept current, and a reservation's receipt.

const served = servedPage({ cuttingProxy: true })
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page
// The reservation requests as the browser sent them, byte for byte.
let sent: string[]
let consoleLines: string[]

beforeEach(async () => {
  const screens = served.service.screens
  screens.hotel = Object.assign(screens.hotel, hotelData())
  screens.customers.fields = hotelGuestRows.fields
  screens.customers.rows = hotelGuestRows.rows.map((row) => [...row])
  screens.customers.unavailable = false
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1280, height: 800 })
  page.setDefaultTimeout(15_000)
  await dismissAppPrompt(page)
  sent = []
  consoleLines = []
  page.on('console', (message) => consoleLines.push(message.text()))
  page.on('pageerror', (error) => consoleLines.push(`${error.name}: ${error.message}`))
  page.on('request', (request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname === '/hotel/reservations') sent.push(request.postData() ?? '')
  })
  await signInToSolo(page, served.site.origin, 'frontdesk')
  await openPath(page, '/sales/sales/reservations')
  await page.getByRole('heading', { name: 'Reservations' }).waitFor()
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

async function shoot(name: string): Promise<void> {
  await page.screenshot({ path: join(await screenshotFolder('chromium'), `front-desk-${name}.png`) })
  expect(await accessibilityProblems(page)).toEqual([])
}

// A stay of two nights in room A1 for Ama Owusu, quoted at 100.1234, with 200 cash tendered.
async function payStay(): Promise<void> {
  await page.getByRole('button', { name: 'New reservation' }).click()
  await page.getByLabel('Guest', { exact: true }).selectOption({ label: 'Ama Owusu (C009)' })
  await page.getByLabel('Check-in date').fill('2026-12-20')
  await page.getByLabel('Nights').fill('2')
  await page.getByLabel('Sales store').selectOption({ label: 'Main Store' })
  await page.getByRole('button', { name: 'Choose rooms' }).click()
  await page.getByRole('checkbox', { name: 'A1' }).check()
  await page.getByRole('button', { name: 'Continue to payment' }).click()
  await page.getByRole('button', { name: 'Cash' }).click()
  const cash = page.getByRole('dialog', { name: 'Cash Payment' })
  await cash.waitFor()
  await page.keyboard.type('200')
  await cash.getByRole('button', { name: 'Submit' }).click()
  await page.getByText('Cash 100.1234 (tendered 200.00)').waitFor()
}

describe('a reservation at the front desk', () => {
  it('whose reply is lost is recovered after a reload and recorded once', async () => {
    const hotel = served.service.screens.hotel
    await payStay()
    await shoot('payment')
    hotel.dropReplies.push('POST /hotel/reservations')
    await page.getByRole('button', { name: 'Confirm reservation' }).click()
    await page.getByRole('heading', { name: 'Recover reservation result' }).waitFor()

    await page.reload()
    await page.getByRole('button', { name: 'New reservation' }).click()
    await page.getByRole('heading', { name: 'Recover reservation result' }).waitFor()
    expect(await page.getByLabel('Guest', { exact: true }).count()).toBe(0)
    await page.getByRole('button', { name: 'Retry submitted reservation' }).click()
    await page.getByText('Reservation saved. Receipt R-1006.').waitFor()

    expect(hotel.reservations.filter((entry) => entry.uniqueReference !== 'seeded')).toHaveLength(1)
    expect(sent).toHaveLength(2)
    expect(sent[1]).toBe(sent[0])
    expect(JSON.parse(sent[0])).toMatchObject({ expectedTotal: 100.1234, payments: [{ type: 0, amount: 100.1234, cash: 200 }] })
  })

  // Cut before any byte, the browser may send it again itself and hear the answer; else Retry goes at once.
  it.each<Cut>(['before-answer', 'half-body'])('whose reply is cut %s is retried under its key and recorded once', async (cut) => {
    const hotel = served.service.screens.hotel
    await payStay()
    served.proxy?.cutNext('POST /hotel/reservations', cut)
    await page.getByRole('button', { name: 'Confirm reservation' }).click()
    const saved = page.getByText(/^Reservation saved\. Receipt R-\d+\.$/)
    const retry = page.getByRole('button', { name: 'Retry submitted reservation' })
    await saved.or(retry).first().waitFor()
    if (await retry.isVisible()) await retry.click()
    await saved.waitFor()

    expect(hotel.reservations.filter((entry) => entry.uniqueReference !== 'seeded')).toHaveLength(1)
    expect(new Set(sent).size).toBe(1)
    expect(served.service.requests.filter((request) => request.method === 'POST' && request.path === '/hotel/reservations').length).toBeGreaterThanOrEqual(2)
  })

  it('whose reply never comes is given up after the time-out, retried under its key and recorded once', async () => {
    const hotel = served.service.screens.hotel
    await page.clock.install()
    await page.reload()
    await page.getByRole('heading', { name: 'Reservations' }).waitFor()
    await payStay()
    served.proxy?.cutNext('POST /hotel/reservations', 'held')
    await page.getByRole('button', { name: 'Confirm reservation' }).click()
    await expect.poll(() => hotel.reservations.filter((entry) => entry.uniqueReference !== 'seeded').length).toBe(1)
    await page.clock.fastForward('00:31')
    await page.getByRole('button', { name: 'Retry submitted reservation' }).click()
    await page.getByText(/^Reservation saved\. Receipt R-\d+\.$/).waitFor()
    expect(hotel.reservations.filter((entry) => entry.uniqueReference !== 'seeded')).toHaveLength(1)
    expect(sent).toHaveLength(2)
    expect(sent[1]).toBe(sent[0])
  })

  it('sends nothing while session storage refuses writes', async () => {
    await payStay()
    await page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('Session storage is switched off.', 'SecurityError')
      }
    })
    await page.getByRole('button', { name: 'Confirm reservation' }).click()
    await page.getByText('No request was sent.', { exact: false }).waitFor()
    expect(sent).toEqual([])
    expect(served.service.screens.hotel.reservationBodies).toEqual([])
  })
})

async function checkInRoomA1(): Promise<ReturnType<Page['getByRole']>> {
  await page.getByRole('tab', { name: 'Reservations' }).click()
  await page.getByRole('button', { name: 'A1 · Pending' }).click()
  const panel = page.getByRole('dialog', { name: 'Room check-in' })
  await panel.getByText('Current and valid').waitFor()
  return panel
}

async function confirmCheckIn(): Promise<void> {
  const panel = page.getByRole('dialog', { name: 'Room check-in' })
  await panel.getByRole('button', { name: 'Check in without an access card' }).click()
  const ask = page.getByRole('alertdialog', { name: 'Check in' })
  await ask.getByText('Check in room A1 without an access card?').waitFor()
  await ask.getByRole('button', { name: 'Check in' }).click()
}

describe('check-in at the front desk', () => {
  it('takes a reply naming another room as not confirmed', async () => {
    const hotel = served.service.screens.hotel
    const panel = await checkInRoomA1()
    await shoot('check-in')
    hotel.checkInNamesRoom = 102
    await confirmCheckIn()
    await panel.getByText('Check-in was not confirmed. Refresh the current room status.').waitFor()
  })

  it('after a lost reply shows the room checked in and sends no second check-in', async () => {
    const hotel = served.service.screens.hotel
    const panel = await checkInRoomA1()
    hotel.dropReplies.push('POST /hotel/reservations/rooms/check-in')
    await confirmCheckIn()
    await panel.getByText('No answer came back, but the service holds it. It was recorded. Room A1 is checked in. No access card was encoded.').waitFor()
    expect(hotel.checkIns).toHaveLength(1)
    expect(await panel.getByText('Checked in', { exact: true }).count()).toBe(1)
  })
})

describe('guests of a new reservation', () => {
  it('finds a known guest, then adds a new one who is chosen for the stay', async () => {
    const screens = served.service.screens
    await page.getByRole('button', { name: 'New reservation' }).click()
    await page.getByRole('button', { name: 'Find or add guest' }).click()
    const finder = page.getByRole('dialog', { name: 'Find or add a guest' })
    await finder.getByPlaceholder('Search guests by name or code').fill('kwame')
    await finder.getByRole('option', { name: 'Kwame Mensah' }).waitFor()
    expect(await finder.getByRole('option').count()).toBe(1)
    await shoot('guest-finder')

    await finder.getByRole('option', { name: 'Kwame Mensah' }).click()
    await finder.waitFor({ state: 'detached' })
    expect(await page.getByLabel('Guest', { exact: true }).inputValue()).toBe('12')

    await page.getByRole('button', { name: 'Find or add guest' }).click()
    await page.getByRole('dialog', { name: 'Find or add a guest' }).getByRole('button', { name: 'New guest' }).click()
    const adding = page.getByRole('dialog', { name: 'New guest' })
    await adding.getByLabel('First name').fill('Efua')
    await adding.getByLabel('Last name').fill('Boateng')
    await adding.getByRole('button', { name: 'Add guest' }).click()
    await adding.getByText('Enter the guest’s mobile number.').waitFor()
    await adding.getByLabel('Mobile number').fill('0244 123 456')
    await adding.getByLabel('Address', { exact: true }).fill('Cape Coast')
    await shoot('new-guest')

    const newId = screens.customers.rows.length + 1
    await adding.getByRole('button', { name: 'Add guest' }).click()
    await adding.waitFor({ state: 'detached' })
    expect(await page.getByLabel('Guest', { exact: true }).inputValue()).toBe(String(newId))
    expect(screens.customers.rows.filter((row) => row[1] === 'Efua Boateng')).toEqual([[newId, 'Efua Boateng']])
    await page.getByLabel('Check-in date').fill('2026-12-20')
    await page.getByLabel('Nights').fill('2')
    await page.getByLabel('Sales store').selectOption({ label: 'Main Store' })
    await page.getByRole('button', { name: 'Choose rooms' }).click()
    await page.getByRole('checkbox', { name: 'A1' }).waitFor()
  })

  it('when the guest list cannot be read after the add, only reads it again and adds no second customer', async () => {
    const screens = served.service.screens
    await page.getByRole('button', { name: 'New reservation' }).click()
    await page.getByRole('button', { name: 'Find or add guest' }).click()
    await page.getByRole('dialog', { name: 'Find or add a guest' }).getByRole('button', { name: 'New guest' }).click()
    const adding = page.getByRole('dialog', { name: 'New guest' })
    await adding.getByLabel('First name').fill('Yaw')
    await adding.getByLabel('Mobile number').fill('0200 000 001')
    await adding.getByLabel('Address', { exact: true }).fill('Tema')
    const before = screens.customers.rows.length
    screens.customers.unavailable = true
    await adding.getByRole('button', { name: 'Add guest' }).click()
    await adding.getByText('Unable to refresh guests.').waitFor()
    screens.customers.unavailable = false
    await adding.getByRole('button', { name: 'Refresh guests' }).click()
    await adding.waitFor({ state: 'detached' })
    expect(screens.customers.rows).toHaveLength(before + 1)
    expect(await page.getByLabel('Guest', { exact: true }).inputValue()).toBe(String(before + 1))
  })
})

describe('the allocated guest’s identification at check-in', () => {
  it('refuses an expired document, saves a current one and keeps its number out of the console', async () => {
    const panel = await checkInRoomA1()
    await panel.getByRole('button', { name: /^(Update|Add) identification$/ }).click()
    const dialog = page.getByRole('dialog', { name: 'Guest identification — Ama Owusu' })
    await dialog.getByLabel('ID type').selectOption({ label: 'Passport' })
    await dialog.getByLabel('ID number').fill('P7654321')
    await dialog.getByLabel('Issue date').fill('2015-01-10')
    await dialog.getByLabel('Expiry date').fill('2020-01-09')
    await dialog.getByRole('button', { name: 'Save identification' }).click()
    await dialog.getByText('This identification has expired. Enter a current identification.').waitFor()
    await dialog.getByLabel('Expiry date').fill('2035-01-09')
    await shoot('identification')
    await dialog.getByRole('button', { name: 'Save identification' }).click()
    await dialog.waitFor({ state: 'detached' })
    await panel.getByText('Identification saved. The room details are read again.').waitFor()
    expect(served.service.screens.accounts.extensionProfiles['9/guest']).toMatchObject({ idTypeId: 1, idNo: 'P7654321', issueDate: '2015-01-10', expiryDate: '2035-01-09' })
    expect(consoleLines.filter((line) => line.includes('P7654321'))).toEqual([])
  })
})

describe('a reservation’s receipt', () => {
  it('is shown as it will print', async () => {
    await page.getByRole('tab', { name: 'Reservations' }).click()
    await page.getByRole('button', { name: readAs('View receipt R-1001') }).click()
    const viewer = page.getByRole('dialog', { name: 'Receipt R-1001' })
    await viewer.getByTitle(readAs('Receipt R-1001 as it will print')).contentFrame().getByText('Rice 5kg').waitFor()
    expect(await viewer.locator('iframe').getAttribute('sandbox')).toBe('allow-scripts')
    // Nothing run in the preview reads storage it does not have.
    expect(consoleLines.filter((line) => line.includes('SecurityError'))).toEqual([])
    await shoot('receipt')
  })
})
