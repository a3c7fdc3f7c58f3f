import { join } from 'node:path'
import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { hotelData } from '../../src/features/hotel/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { launchChromium } from '../support/chromium.ts'
import { chooseAsRead } from '../support/isolation.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'

// The hotel's property and housekeeping against the fake.

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

beforeEach(async () => {
  served.service.screens.hotel = Object.assign(served.service.screens.hotel, hotelData())
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1280, height: 800 })
  page.setDefaultTimeout(15_000)
  await dismissAppPrompt(page)
  await signInToSolo(page, served.site.origin, 'housekeeper')
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

async function shoot(name: string): Promise<void> {
  await page.screenshot({ path: join(await screenshotFolder('chromium'), `hotel-${name}.png`) })
  expect(await accessibilityProblems(page)).toEqual([])
}

describe('the hotel property', () => {
  it('lists the rooms and saves a new one', async () => {
    await openPath(page, '/administrative/properties/managerooms')
    await page.getByRole('cell', { name: 'Garden view' }).waitFor()
    await shoot('room-management')
    await page.getByRole('button', { name: 'New room' }).click()
    const dialog = page.getByRole('dialog', { name: 'New room' })
    await dialog.getByLabel('Code').fill('B1')
    await dialog.getByLabel('Description').fill('Courtyard')
    await chooseAsRead(dialog.getByLabel('Floor'), 'Main house / Ground floor')
    await dialog.getByLabel('Room type').selectOption({ label: 'Deluxe' })
    await shoot('room-form')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await page.getByText('Room saved.').waitFor()
    expect(served.service.screens.hotel.writes).toEqual([
      { route: 'PUT rooms/0', body: { id: 0, description: 'Courtyard', no: 1, code: 'B1', floorId: 1, roomTypeId: 2 } },
    ])
  })

  it('records a cleaning whose reply is lost once, and shows the room clean', async () => {
    const hotel = served.service.screens.hotel
    await openPath(page, '/operations/hotelfrontdesk/housekeeping')
    await page.getByRole('button', { name: 'Complete cleaning' }).click()
    const dialog = page.getByRole('dialog', { name: 'Complete cleaning · A3' })
    await dialog.getByLabel('Housekeeper').selectOption({ label: 'Abena Ofori' })
    await dialog.getByLabel('I confirm cleaning is complete and the room is ready.').check()
    await shoot('cleaning')
    hotel.dropReplies.push('POST /hotel/rooms/clean')
    await dialog.getByRole('button', { name: 'Complete cleaning' }).click()
    await page.getByText('No answer came back, but the service holds it. It was recorded. Cleaning recorded. Room is clean.').waitFor()
    await dialog.waitFor({ state: 'detached' })
    await page.getByRole('tab', { name: 'All rooms' }).click()
    await page.getByRole('row', { name: /A3/ }).getByText('Clean', { exact: true }).waitFor()
    expect(hotel.writes.filter((write) => write.route === 'clean 103')).toHaveLength(1)
  })
})
