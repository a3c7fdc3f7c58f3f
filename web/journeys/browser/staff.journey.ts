import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { readFile } from 'node:fs/promises'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { accessibilityProblems } from '../support/accessibility.ts'
import { launchChromium } from '../support/chromium.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page
const consoleLines: string[] = []

beforeEach(async () => {
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1280, height: 800 })
  page.setDefaultTimeout(10_000)
  consoleLines.length = 0
  page.on('console', (message) => consoleLines.push(message.text()))
  await dismissAppPrompt(page)
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const rowNames = async (): Promise<string[]> => page.locator('tbody tr td:first-child').allInnerTexts()

// Everything the page keeps in its storages, as text.
const storedText = (): Promise<string> =>
  page.evaluate(async () => {
    const texts: string[] = [JSON.stringify(Object.entries(localStorage)), JSON.stringify(Object.entries(sessionStorage))]
    for (const { name } of await indexedDB.databases()) {
      if (!name) continue
      const database = await new Promise<IDBDatabase>((resolve, reject) => {
        const opening = indexedDB.open(name)
        opening.onsuccess = () => { resolve(opening.result) }
        opening.onerror = () => { reject(new Error(name)) }
      })
      for (const store of Array.from(database.objectStoreNames)) {
        const rows = await new Promise<unknown[]>((resolve) => {
          const reading = database.transaction(store).objectStore(store).getAll()
          reading.onsuccess = () => { resolve(reading.result as unknown[]) }
          reading.onerror = () => { resolve([]) }
        })
        texts.push(JSON.stringify(rows))
      }
      database.close()
    }
    return texts.join('\n')
  })

describe('the staff page in Chromium', () => {
  it('filters, searches "ann" and exports exactly the shown rows', async () => {
    await signInToSolo(page, served.site.origin, 'people')
    await openPath(page, '/administrative/staff/manage')
    await page.getByRole('link', { name: 'Ann Okafor' }).waitFor()
    expect(await rowNames()).toEqual(['Ann Okafor', 'Chidi Obi', 'Joanne Bello', 'System Account', 'Tunde Bakare'])
    await page.getByRole('button', { name: 'Show disengaged (1)' }).click()
    await page.getByRole('link', { name: 'Hannah Eze' }).waitFor()

    await page.getByRole('button', { name: 'Toggle filters' }).click()
    const filters = page.getByRole('dialog', { name: 'Filters' })
    await filters.getByRole('group', { name: 'Designations' }).getByLabel('Storekeeper').check()
    await filters.getByRole('button', { name: 'Apply' }).click()
    await expect.poll(rowNames).toEqual(['Joanne Bello', 'Tunde Bakare'])
    expect(served.service.requests.filter((request) => request.path === '/staff').at(-1)?.query.getAll('designationIds')).toEqual(['2'])
    await page.getByRole('button', { name: /Remove Designation/ }).click()
    await expect.poll(rowNames).toHaveLength(6)

    await page.getByPlaceholder('Search staff').fill('ann')
    await expect.poll(rowNames).toEqual(['Ann Okafor', 'Hannah Eze', 'Joanne Bello'])
    await page.getByRole('columnheader', { name: 'Name' }).click()
    await expect.poll(rowNames).toEqual(['Joanne Bello', 'Hannah Eze', 'Ann Okafor'])
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'staff-list-1280.png') })
    expect(await accessibilityProblems(page)).toEqual([])

    const download = page.waitForEvent('download')
    await page.getByRole('button', { name: 'Export CSV' }).click()
    const file = await download
    expect(file.suggestedFilename()).toMatch(/^staff-export-\d{4}-\d{2}-\d{2}\.csv$/)
    const lines = (await readFile(await file.path(), 'utf8')).split('\n')
    expect(lines[0]).toBe('"Attn ID","Name","Phone","Email","Birthday","Qualification","Designation","Resumption Date","Years","Username","User Group","Outlet","Status"')
    expect(lines.slice(1).map((line) => line.split('","')[1])).toEqual(['Joanne Bello', 'Hannah Eze', 'Ann Okafor'])
    expect(lines[1]).toBe('"A22","Joanne Bello","08030000022","joanne@example.com","05 Mar 1990","B.Sc.","Storekeeper","05 Mar 2024","< 1 yr","","","Corner Shop","On Leave"')

    await page.setViewportSize({ width: 390, height: 844 })
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'staff-list-390.png'), fullPage: true })
    expect(await accessibilityProblems(page)).toEqual([])
  })

  it('creates an account and changes its password, and the password is nowhere the page keeps or writes', async () => {
    const password = 'Secr3t-Pass!'
    const changed = 'N3w-Secret?'
    await signInToSolo(page, served.site.origin, 'people')
    await openPath(page, '/administrative/staff/manage/details/23')
    await page.getByRole('heading', { name: 'Tunde Bakare' }).waitFor()
    await page.getByRole('button', { name: 'Create Account' }).click()
    const create = page.getByRole('dialog', { name: /Create Account/ })
    await create.getByLabel('Username *').fill('tunde')
    await create.getByLabel('Password *', { exact: true }).fill(password)
    await create.getByLabel('Confirm Password *').fill('different')
    await create.getByRole('button', { name: 'Create Account' }).click()
    await create.getByText('Passwords do not match').waitFor()
    await create.getByLabel('Confirm Password *').fill(password)
    await create.getByLabel('User Group').selectOption({ label: 'Cashiers' })
    await create.getByRole('button', { name: 'Create Account' }).click()
    await toast(page, 'User account created').waitFor()
    await page.getByRole('button', { name: 'Change Password' }).waitFor()
    expect(served.service.screens.staff.staff.find((staff) => staff.staffId === 23)).toMatchObject({ username: 'tunde', userGroupId: 1 })

    await page.getByRole('button', { name: 'Change Password' }).click()
    const change = page.getByRole('dialog', { name: /Change Password/ })
    await change.getByLabel('Password *', { exact: true }).fill('short')
    await change.getByLabel('Confirm Password *').fill('short')
    await change.getByRole('button', { name: 'Change Password' }).click()
    await change.getByText('Minimum 6 characters').waitFor()
    await change.getByLabel('Password *', { exact: true }).fill(changed)
    await change.getByLabel('Confirm Password *').fill(changed)
    await change.getByRole('button', { name: 'Change Password' }).click()
    await toast(page, 'Password changed').waitFor()
    const sent = served.service.requests.filter((request) => request.path === '/staff/23/password').map((request) => JSON.parse(request.body) as unknown)
    expect(sent).toEqual([{ newPassword: changed }])
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'staff-details-1280.png'), fullPage: true })
    expect(await accessibilityProblems(page)).toEqual([])

    // Pending log records reach storage on their own timer; leaving the page writes them at once.
    await page.evaluate(() => { window.dispatchEvent(new Event('pagehide')) })
    const kept = await storedText()
    const uploads = served.service.requests.filter((request) => request.path === '/client-telemetry').map((request) => request.body)
    for (const secret of [password, changed]) {
      expect(kept).not.toContain(secret)
      expect(uploads.join('\n')).not.toContain(secret)
      expect(consoleLines.join('\n')).not.toContain(secret)
    }
    expect(kept).toContain('quillmar')

    await page.setViewportSize({ width: 390, height: 844 })
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'staff-details-390.png'), fullPage: true })
    expect(await accessibilityProblems(page)).toEqual([])
  })

  it('the administrator links a WhatsApp number in the staff MCP panel, whose code field keeps six digits only', async () => {
    await signInToSolo(page, served.site.origin, 'admin')
    await openPath(page, '/administrative/staff/manage/details/21')
    const panel = page.getByRole('region', { name: 'Internal MCP access' })
    await panel.getByText('+234 803 000 0021').waitFor()
    await panel.getByLabel('WhatsApp number').fill('+234 809 111 2222')
    await panel.getByRole('button', { name: 'Send code' }).click()
    const code = panel.getByLabel('Verification code')
    await code.pressSequentially('12 a-345678')
    expect(await code.inputValue()).toBe('123456')
    await panel.getByRole('button', { name: 'Verify and link' }).click()
    await panel.getByText('+234 809 111 2222').waitFor()
    expect(served.service.screens.mcp.writes.at(-1)).toMatchObject({ body: { code: '123456' }, outletId: '5' })
    expect(await accessibilityProblems(page)).toEqual([])
    expect(await storedText()).not.toContain('123456')
  })
})
