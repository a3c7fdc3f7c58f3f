import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { staffData } from '../../src/features/staff/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { launchChromium } from '../support/chromium.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

beforeEach(async () => {
  Object.assign(served.service.screens.staff, staffData())
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1280, height: 800 })
  page.setDefaultTimeout(10_000)
  await page.addInitScript(() => {
    if (window !== window.top) return
    localStorage.setItem('quillmar.browserAppPrompt.dismissedUntil', String(Date.now() + 86_400_000))
  })
  await signInToSolo(page, served.site.origin, 'people')
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const data = () => served.service.screens.staff
const rowTexts = async (): Promise<string[]> => page.locator('tbody tr').allInnerTexts()

async function look(name: string): Promise<void> {
  await page.screenshot({ path: join(await screenshotFolder('chromium'), `${name}.png`), fullPage: true })
  expect(await accessibilityProblems(page)).toEqual([])
}

describe('the staff conduct records in Chromium', () => {
  it('lists the staff logs, adds one, and shows a refused one in its dialog', async () => {
    await openPath(page, '/operations/staff/logs')
    await page.getByRole('cell', { name: 'Best seller of the month' }).waitFor()
    expect(await rowTexts()).toEqual([expect.stringContaining('10 Jan 2023')])

    await page.getByRole('button', { name: 'Add Log' }).click()
    const dialog = page.getByRole('dialog', { name: 'Add Staff Log' })
    await dialog.getByRole('button', { name: 'Save' }).click()
    await dialog.getByText('Required').first().waitFor()
    await dialog.getByLabel('Staff *').selectOption({ label: 'Tunde Bakare' })
    await dialog.getByLabel('Category *').selectOption({ label: 'Lateness' })
    await dialog.getByLabel('Date *').fill('2024-03-05')
    await dialog.getByLabel('Description *').fill('Forty minutes late')
    await look('staff-log-new')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await toast(page, 'Staff log added').waitFor()
    await page.getByRole('cell', { name: 'Forty minutes late' }).waitFor()
    expect(data().staffLogs.at(-1)).toMatchObject({ staffId: 23, category: 'Lateness', description: 'Forty minutes late', date: '2024-03-05' })

    await page.getByPlaceholder('Search staff logs').fill('LATENESS')
    await expect.poll(rowTexts).toEqual([expect.stringContaining('05 Mar 2024')])
    await page.getByPlaceholder('Search staff logs').fill('')
    await look('staff-logs-list')

    data().refused.add('POST staff-logs')
    await page.getByRole('button', { name: 'Add Log' }).click()
    await dialog.getByLabel('Staff *').selectOption({ label: 'Ann Okafor' })
    await dialog.getByLabel('Category *').selectOption({ label: 'Commendation' })
    await dialog.getByLabel('Description *').fill('Helped at stock count')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await dialog.getByText('The service refused this change.').waitFor()
    expect(await dialog.getByLabel('Description *').inputValue()).toBe('Helped at stock count')
    await look('staff-log-refused')
    expect(data().staffLogs).toHaveLength(2)
  })

  it('takes an infraction from pending through review to resolved, and shows a refused step', async () => {
    await openPath(page, '/operations/staff/infractions')
    await page.getByRole('cell', { name: 'Till short at close' }).waitFor()
    expect(await rowTexts()).toHaveLength(3)
    await look('infractions-list')

    await page.getByRole('button', { name: 'New Infraction' }).click()
    const create = page.getByRole('dialog', { name: 'New Infraction' })
    await create.getByLabel('Staff *').selectOption({ label: 'Chidi Obi' })
    await create.getByLabel('Type').selectOption({ label: 'Cash' })
    await create.getByLabel('Value').fill('2500.456')
    await create.getByLabel('Date *').fill('2024-03-06')
    await create.getByLabel('Description *').fill('Broken display case')
    await create.getByRole('button', { name: 'Save' }).click()
    await toast(page, 'Infraction recorded').waitFor()
    await page.getByRole('cell', { name: 'Broken display case' }).waitFor()
    expect(data().infractions.at(-1)).toMatchObject({ staffId: 25, typeId: 0, value: 2500.46, date: '2024-03-06', status: 'Pending', notified: false })

    data().refused.add('POST infractions/:id/notify')
    await page.getByRole('button', { name: 'Mark notified: Tunde Bakare' }).click()
    await toast(page, 'The service refused this change.').waitFor()
    data().refused.clear()
    await page.getByRole('button', { name: 'Mark notified: Tunde Bakare' }).click()
    await page.getByRole('button', { name: 'Review: Tunde Bakare' }).click()
    await page.getByRole('row', { name: /Till short at close/ }).getByText('Under Review').waitFor()

    await page.getByRole('button', { name: 'Resolve: Tunde Bakare' }).click()
    const resolve = page.getByRole('dialog', { name: 'Resolve infraction of Tunde Bakare' })
    await resolve.getByRole('button', { name: 'Resolve' }).click()
    await resolve.getByText('Required').waitFor()
    await resolve.getByLabel('Resolution remarks *').fill('Shortfall repaid')
    await resolve.getByRole('button', { name: 'Resolve' }).click()
    await toast(page, 'Infraction resolved').waitFor()
    await page.getByRole('row', { name: /Till short at close/ }).getByText('Resolved').waitFor()
    expect(data().infractions.find((entry) => entry.id === 1)).toMatchObject({ status: 'Resolved', notified: true, remarks: 'Shortfall repaid' })
  })

  it('starts a driver job and completes it, refusing an ending odometer below the start', async () => {
    await openPath(page, '/operations/staff/driverjobs')
    await page.getByRole('cell', { name: 'Restock the Harbour shop', exact: true }).waitFor()
    await look('driver-jobs-list')

    await page.getByRole('button', { name: 'New Driver Job' }).click()
    const create = page.getByRole('dialog', { name: 'New Driver Job' })
    await create.getByLabel('Driver *').selectOption({ label: 'Tunde Bakare' })
    await create.getByLabel('Description *').fill('Deliver catering order')
    await create.getByLabel('Pick-up *').fill('Corner Shop')
    await create.getByLabel('Destination *').fill('Victoria Island')
    await create.getByLabel('Stops *').fill('0')
    await create.getByRole('button', { name: 'Save' }).click()
    await create.getByText('Enter 1 or more').waitFor()
    await create.getByLabel('Stops *').fill('2')
    await create.getByLabel('Distance (km)').fill('14.26')
    await create.getByLabel('Odometer at start').fill('500')
    await look('driver-job-new')
    await create.getByRole('button', { name: 'Save' }).click()
    await toast(page, 'Driver job started').waitFor()
    await page.getByRole('cell', { name: 'Deliver catering order', exact: true }).waitFor()
    const sent = served.service.requests.filter((request) => request.path === '/human-resources/driver-jobs' && request.method === 'POST').map((request) => JSON.parse(request.body) as unknown)
    expect(sent).toEqual([expect.objectContaining({ driverId: 23, stops: 2, distance: 14.3, estimatedMinutes: 1, numberOfCartons: 0, odometerBefore: 500 })])

    await page.getByRole('button', { name: 'Complete: Deliver catering order' }).click()
    const complete = page.getByRole('dialog', { name: 'Complete job: Deliver catering order' })
    await complete.getByLabel('Odometer at end *').fill('499')
    await complete.getByRole('button', { name: 'Complete' }).click()
    await complete.getByText('Cannot be below the starting reading (500)').waitFor()
    await look('driver-job-complete-refused')
    await complete.getByLabel('Odometer at end *').fill('531')
    await complete.getByRole('button', { name: 'Complete' }).click()
    await toast(page, 'Driver job completed').waitFor()
    await page.getByRole('button', { name: 'Complete: Deliver catering order' }).waitFor({ state: 'detached' })
    expect(data().driverJobs.at(-1)).toMatchObject({ odometerAfter: 531 })
  })

  it('shows a list the service cannot give, and loads it on retry', async () => {
    data().refused.add('GET infractions')
    await openPath(page, '/operations/staff/infractions')
    await page.getByText('Infractions are unavailable right now.').waitFor()
    await look('infractions-failing')
    data().refused.clear()
    await page.getByRole('button', { name: 'Try Again' }).click()
    await page.getByRole('cell', { name: 'Till short at close' }).waitFor()
  })

  it('shows an empty list plainly', async () => {
    data().driverJobs = []
    await openPath(page, '/operations/staff/driverjobs')
    await page.getByText('No driver jobs').waitFor()
    await look('driver-jobs-empty')
  })
})
