import { describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { staffData } from '../../src/features/staff/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'
import { readAs } from '../support/isolation.ts'

const served = servedPage()
// Each test starts from the fake's own staff records.
const browser = browserPage(
  async (page) => {
    Object.assign(served.service.screens.staff, staffData())
    await signInToSolo(page, served.site.origin, 'people')
  },
  { size: { width: 1280, height: 800 }, timeoutMs: 10_000 },
)

const data = () => served.service.screens.staff
const rowTexts = async (): Promise<string[]> => browser.page.locator('tbody tr').allInnerTexts()

async function look(name: string): Promise<void> {
  await browser.page.screenshot({ path: join(await screenshotFolder('chromium'), `${name}.png`), fullPage: true })
  expect(await accessibilityProblems(browser.page)).toEqual([])
}

describe('the staff conduct records in Chromium', () => {
  it('lists the staff logs, adds one, and shows a refused one in its dialog', async () => {
    await openPath(browser.page, '/operations/staff/logs')
    await browser.page.getByRole('cell', { name: 'Best seller of the month' }).waitFor()
    expect(await rowTexts()).toEqual([expect.stringContaining('10 Jan 2023')])

    await browser.page.getByRole('button', { name: 'Add Log' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'Add Staff Log' })
    await dialog.getByRole('button', { name: 'Save' }).click()
    await dialog.getByText('Required').first().waitFor()
    await dialog.getByLabel('Staff *').selectOption({ label: 'Tunde Bakare' })
    await dialog.getByLabel('Category *').selectOption({ label: 'Lateness' })
    await dialog.getByLabel('Date *').fill('2024-03-05')
    await dialog.getByLabel('Description *').fill('Forty minutes late')
    await look('staff-log-new')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Staff log added').waitFor()
    await browser.page.getByRole('cell', { name: 'Forty minutes late' }).waitFor()
    expect(data().staffLogs.at(-1)).toMatchObject({ staffId: 23, category: 'Lateness', description: 'Forty minutes late', date: '2024-03-05' })

    await browser.page.getByPlaceholder('Search staff logs').fill('LATENESS')
    await expect.poll(rowTexts).toEqual([expect.stringContaining('05 Mar 2024')])
    await browser.page.getByPlaceholder('Search staff logs').fill('')
    await look('staff-logs-list')

    data().refused.add('POST staff-logs')
    await browser.page.getByRole('button', { name: 'Add Log' }).click()
    await dialog.getByLabel('Staff *').selectOption({ label: 'Ann Okafor' })
    await dialog.getByLabel('Category *').selectOption({ label: 'Commendation' })
    await dialog.getByLabel('Description *').fill('Helped at stock count')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await dialog.getByText('The service refused this change.').waitFor()
    expect(await dialog.getByLabel('Description *').inputValue()).toBe('Helped at stock count')
    await look('staff-log-refused')
    expect(data().staffLogs).toHaveLength(2)
  })

  it('renames a log category, which the logs then show, and adds a new one', async () => {
    await openPath(browser.page, '/operations/staff/logs')
    await browser.page.getByRole('cell', { name: 'Commendation', exact: true }).waitFor()
    await browser.page.getByRole('button', { name: 'Log Categories' }).click()
    const list = browser.page.getByRole('dialog', { name: 'Log Categories' })
    await list.getByRole('button', { name: readAs('Edit Commendation') }).click()
    const edit = browser.page.getByRole('dialog', { name: 'Edit Log Category' })
    expect(await edit.getByLabel('Name *').inputValue()).toBe('Commendation')
    await edit.getByLabel('Name *').fill('Praise')
    await look('staff-log-category-edit')
    await edit.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Log category updated').waitFor()
    await list.getByRole('button', { name: readAs('Edit Praise') }).waitFor()
    await look('staff-log-categories')
    const renamed = data().logCategories.find((category) => category.description === 'Praise')
    expect(renamed).toBeDefined()
    expect(served.service.requests.filter((request) => request.method === 'PUT' && request.path === `/human-resources/staff-log-categories/${String(renamed?.id)}`)).toHaveLength(1)

    await list.getByRole('button', { name: 'New Category' }).click()
    const create = browser.page.getByRole('dialog', { name: 'New Log Category' })
    await create.getByLabel('Name *').fill('Training')
    await create.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Log category added').waitFor()
    await list.getByRole('button', { name: readAs('Edit Training') }).waitFor()
    await list.getByRole('button', { name: 'Close' }).first().click()
    await browser.page.getByRole('cell', { name: 'Praise', exact: true }).waitFor()
  })

  it('takes an infraction from pending through review to resolved, and shows a refused step', async () => {
    await openPath(browser.page, '/operations/staff/infractions')
    await browser.page.getByRole('cell', { name: 'Till short at close' }).waitFor()
    expect(await rowTexts()).toHaveLength(3)
    await look('infractions-list')

    await browser.page.getByRole('button', { name: 'New Infraction' }).click()
    const create = browser.page.getByRole('dialog', { name: 'New Infraction' })
    await create.getByLabel('Staff *').selectOption({ label: 'Chidi Obi' })
    await create.getByLabel('Type').selectOption({ label: 'Cash' })
    await create.getByLabel('Value').fill('2500.456')
    await create.getByLabel('Date *').fill('2024-03-06')
    await create.getByLabel('Description *').fill('Broken display case')
    await create.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Infraction recorded').waitFor()
    await browser.page.getByRole('cell', { name: 'Broken display case' }).waitFor()
    expect(data().infractions.at(-1)).toMatchObject({ staffId: 25, typeId: 0, value: 2500.46, date: '2024-03-06', status: 'Pending', notified: false })

    data().refused.add('POST infractions/:id/notify')
    await browser.page.getByRole('button', { name: readAs('Mark notified: Tunde Bakare') }).click()
    await toast(browser.page, 'The service refused this change.').waitFor()
    data().refused.clear()
    await browser.page.getByRole('button', { name: readAs('Mark notified: Tunde Bakare') }).click()
    await browser.page.getByRole('button', { name: readAs('Review: Tunde Bakare') }).click()
    await browser.page.getByRole('row', { name: /Till short at close/ }).getByText('Under Review').waitFor()

    await browser.page.getByRole('button', { name: readAs('Resolve: Tunde Bakare') }).click()
    const resolve = browser.page.getByRole('dialog', { name: 'Resolve infraction of Tunde Bakare' })
    await resolve.getByRole('button', { name: 'Resolve' }).click()
    await resolve.getByText('Required').waitFor()
    await resolve.getByLabel('Resolution remarks *').fill('Shortfall repaid')
    await resolve.getByRole('button', { name: 'Resolve' }).click()
    await toast(browser.page, 'Infraction resolved').waitFor()
    await browser.page.getByRole('row', { name: /Till short at close/ }).getByText('Resolved').waitFor()
    expect(data().infractions.find((entry) => entry.id === 1)).toMatchObject({ status: 'Resolved', notified: true, remarks: 'Shortfall repaid' })
  })

  it('starts a driver job and completes it, refusing an ending odometer below the start', async () => {
    await openPath(browser.page, '/operations/staff/driverjobs')
    await browser.page.getByRole('cell', { name: 'Restock the Harbour shop', exact: true }).waitFor()
    await look('driver-jobs-list')

    await browser.page.getByRole('button', { name: 'New Driver Job' }).click()
    const create = browser.page.getByRole('dialog', { name: 'New Driver Job' })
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
    await toast(browser.page, 'Driver job started').waitFor()
    await browser.page.getByRole('cell', { name: 'Deliver catering order', exact: true }).waitFor()
    const sent = served.service.requests.filter((request) => request.path === '/human-resources/driver-jobs' && request.method === 'POST').map((request) => JSON.parse(request.body) as unknown)
    expect(sent).toEqual([expect.objectContaining({ driverId: 23, stops: 2, distance: 14.3, estimatedMinutes: 1, numberOfCartons: 0, odometerBefore: 500 })])

    await browser.page.getByRole('button', { name: readAs('Complete: Deliver catering order') }).click()
    const complete = browser.page.getByRole('dialog', { name: 'Complete job: Deliver catering order' })
    await complete.getByLabel('Odometer at end *').fill('499')
    await complete.getByRole('button', { name: 'Complete' }).click()
    await complete.getByText('Cannot be below the starting reading (500)').waitFor()
    await look('driver-job-complete-refused')
    await complete.getByLabel('Odometer at end *').fill('531')
    await complete.getByRole('button', { name: 'Complete' }).click()
    await toast(browser.page, 'Driver job completed').waitFor()
    await browser.page.getByRole('button', { name: readAs('Complete: Deliver catering order') }).waitFor({ state: 'detached' })
    expect(data().driverJobs.at(-1)).toMatchObject({ odometerAfter: 531 })
  })

  it('shows a list the service cannot give, and loads it on retry', async () => {
    data().refused.add('GET infractions')
    await openPath(browser.page, '/operations/staff/infractions')
    await browser.page.getByText('Infractions are unavailable right now.').waitFor()
    await look('infractions-failing')
    data().refused.clear()
    await browser.page.getByRole('button', { name: 'Try Again' }).click()
    await browser.page.getByRole('cell', { name: 'Till short at close' }).waitFor()
  })

  it('shows an empty list plainly', async () => {
    data().driverJobs = []
    await openPath(browser.page, '/operations/staff/driverjobs')
    await browser.page.getByText('No driver jobs').waitFor()
    await look('driver-jobs-empty')
  })
})
