import { describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'
import { readAs } from '../support/isolation.ts'

const served = servedPage()
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'people'), { size: { width: 1280, height: 800 }, timeoutMs: 10_000 })

const pad = (value: number) => String(value).padStart(2, '0')
const now = new Date()
const today = `${String(now.getFullYear())}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`
const asked = (method: string, path: string) => served.service.requests.filter((request) => request.method === method && request.path === path)

async function shoot(name: string): Promise<void> {
  const folder = await screenshotFolder('chromium')
  await browser.page.screenshot({ path: join(folder, `${name}-1280.png`), fullPage: true })
  expect(await accessibilityProblems(browser.page)).toEqual([])
  await browser.page.setViewportSize({ width: 390, height: 844 })
  await browser.page.screenshot({ path: join(folder, `${name}-390.png`), fullPage: true })
  expect(await accessibilityProblems(browser.page)).toEqual([])
  await browser.page.setViewportSize({ width: 1280, height: 800 })
}

describe('attendance in Chromium', () => {
  it('refuses a file of 10,000,001 bytes before upload, then imports a small one reporting the duplicate it skipped', async () => {
    served.service.screens.attendance.logs.push({ staffId: 1, time: `${today}T08:12:00` })
    await openPath(browser.page, '/operations/attendance')
    await browser.page.getByRole('heading', { name: 'Attendance', exact: true }).waitFor()
    await browser.page.getByRole('cell', { name: 'Ann Okafor' }).waitFor()
    await browser.page.getByRole('button', { name: 'Import logs' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'Import logs' })
    await dialog.getByLabel('Tab-delimited attendance file').setInputFiles({ name: 'device.txt', mimeType: 'text/plain', buffer: Buffer.alloc(10_000_001, 'a') })
    await dialog.getByRole('button', { name: 'Import' }).click()
    await dialog.getByText('Attendance files must be 10 MB or smaller').waitFor()
    expect(asked('POST', '/human-resources/attendance-logs')).toHaveLength(0)

    const lines = [`101\t${today} 08:12:00`, `101\t${today} 17:40:00`, `102\t${today} 07:58:00`].join('\n')
    await dialog.getByLabel('Device').selectOption({ label: 'Realand' })
    await dialog.getByLabel('Tab-delimited attendance file').setInputFiles({ name: 'device.txt', mimeType: 'text/plain', buffer: Buffer.from(lines) })
    await dialog.getByRole('button', { name: 'Import' }).click()
    await toast(browser.page, '2 attendance logs imported; 1 duplicate skipped').waitFor()
    const { idempotencyKey: importKey, ...imported } = JSON.parse(asked('POST', '/human-resources/attendance-logs')[0]?.body ?? '{}') as Record<string, unknown>
    expect(imported).toEqual({ device: 1, content: lines })
    expect(typeof importKey).toBe('string')
    await browser.page.getByRole('cell', { name: 'Tunde Bakare' }).waitFor()
    await browser.page.getByRole('cell', { name: '08:12 – 17:40' }).waitFor()
    await browser.page.getByRole('cell', { name: '12 min' }).waitFor()
    await shoot('attendance-daily')

    await browser.page.getByRole('tab', { name: 'Raw logs' }).click()
    await browser.page.getByRole('cell', { name: '17:40' }).waitFor()
    expect(asked('GET', '/human-resources/attendance-logs').at(-1)?.query.toString()).toBe(`from=${today}&to=${today}`)
  })

  it('offers no save of shifts whose load failed, and saves them once they load', async () => {
    const attendance = served.service.screens.attendance
    attendance.failShiftLoads.push(2)
    attendance.shifts['2'] = { editableAfter: '2020-01-31', assignments: [{ id: 1, date: '2020-01-30', shift: 0 }] }
    await openPath(browser.page, '/operations/attendance/shifts')
    await browser.page.getByLabel('Staff member').selectOption({ label: 'Tunde Bakare' })
    await browser.page.getByText('The shifts could not be read.').waitFor()
    expect(await browser.page.getByRole('button', { name: 'Save shifts' }).count()).toBe(0)
    await shoot('attendance-shifts-failed')
    expect(asked('PUT', '/human-resources/staff-shifts')).toHaveLength(0)

    attendance.failShiftLoads.length = 0
    await browser.page.getByRole('button', { name: 'Try again' }).click()
    await browser.page.getByRole('button', { name: 'Add date' }).click()
    expect(await browser.page.getByLabel('Date 1', { exact: true }).inputValue()).toBe(today)
    expect(await browser.page.getByLabel('Shift 1').locator('option').allTextContents()).toEqual(['Morning', 'Night', 'Off day'])
    await browser.page.getByLabel('Shift 1').selectOption({ label: 'Night' })
    await browser.page.getByRole('button', { name: 'Save shifts' }).click()
    await toast(browser.page, 'Staff shifts saved').waitFor()
    const { idempotencyKey: shiftsKey, ...shifts } = JSON.parse(asked('PUT', '/human-resources/staff-shifts')[0]?.body ?? '{}') as Record<string, unknown>
    expect(shifts).toEqual({ staffId: 2, assignments: [{ date: today, shift: 2 }] })
    expect(typeof shiftsKey).toBe('string')
    await shoot('attendance-shifts')
  })

  it('grants free days once when the reply is lost: the balance is read back and shows the grant, so nothing goes again', async () => {
    const attendance = served.service.screens.attendance
    await openPath(browser.page, '/operations/attendance/free-days')
    await browser.page.getByText('No free days').waitFor()
    await shoot('attendance-free-days-empty')
    await browser.page.getByRole('button', { name: 'Grant free days' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'Grant free days' })
    await dialog.getByLabel('Staff').selectOption({ label: 'Ann Okafor' })
    await dialog.getByLabel('Description').fill('Year-end')
    await dialog.getByLabel('Number of days').fill('5')
    await dialog.getByLabel('Use as a specific work-free date').check()
    attendance.dropReplies.push('POST /free-days')
    await dialog.getByRole('button', { name: 'Grant free days' }).click()
    await toast(browser.page, 'Free days granted to 1 staff member').waitFor()
    await dialog.waitFor({ state: 'detached' })
    expect(attendance.grants).toHaveLength(1)
    expect(attendance.grants[0]).toMatchObject({ staffId: 1, credit: 1, isSpecific: true, expiryDate: today })
    expect(typeof attendance.grants[0].idempotencyKey).toBe('string')
    expect(asked('POST', '/human-resources/free-days')).toHaveLength(1)
    await browser.page.getByRole('button', { name: readAs('History of Ann Okafor') }).click()
    await browser.page.getByRole('dialog', { name: 'Ann Okafor — free-day history' }).getByRole('cell', { name: 'Specific date' }).waitFor()
    await browser.page.getByRole('button', { name: 'Close', exact: true }).last().click()
    await shoot('attendance-free-days')
  })

  it('adds a group working Morning and Night as fourteen schedule entries, and keeps a group assigned to staff', async () => {
    await openPath(browser.page, '/administrative/payroll/attendancegroups')
    await browser.page.getByRole('heading', { name: 'Attendance groups' }).waitFor()
    await browser.page.getByRole('cell', { name: 'Morning, Night' }).waitFor()
    expect(await browser.page.getByRole('cell', { name: '2 Sat / 0 Sun' }).count()).toBe(1)
    await shoot('attendance-groups')
    await browser.page.getByRole('button', { name: 'Add attendance group' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'Add attendance group' })
    await dialog.getByRole('textbox', { name: 'Group' }).fill('Night desk')
    await dialog.getByRole('checkbox', { name: 'Morning' }).uncheck()
    await dialog.getByRole('button', { name: 'Save' }).click()
    await dialog.getByText('Select at least one attendance shift').waitFor()
    await dialog.getByRole('checkbox', { name: 'Morning' }).check()
    await dialog.getByRole('checkbox', { name: 'Night' }).check()
    await dialog.getByLabel('Monday Night time in').fill('21:30')
    await browser.page.setViewportSize({ width: 390, height: 844 })
    await browser.page.screenshot({ path: join(await screenshotFolder('chromium'), 'attendance-group-dialog-390.png'), fullPage: true })
    expect(await accessibilityProblems(browser.page)).toEqual([])
    await browser.page.setViewportSize({ width: 1280, height: 800 })
    await dialog.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Attendance group saved').waitFor()
    const sent = JSON.parse(asked('POST', '/human-resources/attendance-groups')[0]?.body ?? '{}') as { schedules: { weekDayId: number; shift: number; timeIn: string }[] }
    expect(sent).toMatchObject({ description: 'Night desk', minutesOfGrace: 5, numberOfSaturdays: 0, numberOfSundays: 0 })
    expect(sent.schedules).toHaveLength(14)
    expect(sent.schedules.find((entry) => entry.weekDayId === 1 && entry.shift === 2)?.timeIn).toBe('21:30:00')
    await browser.page.getByRole('cell', { name: 'Night desk', exact: true }).waitFor()

    await browser.page.getByRole('button', { name: readAs('Delete Head office') }).click()
    const confirm = browser.page.getByRole('alertdialog', { name: 'Delete attendance group?' })
    await confirm.getByText(readAs('Head office will be permanently deleted. Groups assigned to staff cannot be deleted.')).waitFor()
    await confirm.getByRole('button', { name: 'Delete' }).click()
    await toast(browser.page, 'The group is assigned to staff.').waitFor()
    expect(served.service.screens.attendance.groups.map((group) => group.description)).toEqual(['Head office', 'Warehouse', 'Night desk'])
  })

  it('keeps lateness and overtime exemptions on the Exemptions tab, the payroll-input screen fixed to exemptions', async () => {
    await openPath(browser.page, '/operations/attendance/exemptions')
    await browser.page.getByRole('heading', { name: 'Attendance exemptions' }).waitFor()
    await browser.page.getByRole('cell', { name: 'Traffic on the bridge' }).waitFor()
    expect(await browser.page.getByRole('cell', { name: 'Quarter-end count' }).count()).toBe(0)
    await browser.page.getByRole('button', { name: 'Add exemption' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'Add attendance exemption' })
    await dialog.getByLabel('Staff member').selectOption({ label: 'Tunde Bakare' })
    await dialog.getByLabel('Exemption').selectOption({ label: 'Overtime' })
    await dialog.getByLabel('Reason').fill('Inventory night')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Exemption saved').waitFor()
    await browser.page.getByRole('cell', { name: 'Inventory night' }).waitFor()
    expect(served.service.screens.payroll.exemptions.at(-1)).toMatchObject({ staffId: 12, type: 1, description: 'Inventory night', applied: false })
    await shoot('attendance-exemptions')

    await browser.page.getByLabel('Status', { exact: true }).selectOption({ label: 'Applied' })
    await browser.page.getByRole('cell', { name: 'Quarter-end count' }).waitFor()
    expect(await browser.page.getByRole('button', { name: readAs('Edit exemption for Tunde Bakare') }).count()).toBe(0)
  })
})
