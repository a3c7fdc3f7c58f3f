import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { launchChromium } from '../support/chromium.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

beforeEach(async () => {
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1200, height: 820 })
  page.setDefaultTimeout(8_000)
  await page.addInitScript(() => {
    if (window !== window.top) return
    localStorage.setItem('quillmar.browserAppPrompt.dismissedUntil', String(Date.now() + 86_400_000))
  })
  await signInToSolo(page, served.site.origin, 'admin')
})

afterEach(async () => {
  served.service.screens.failingSettingKeys.clear()
  served.service.screens.failingOfflineMode.on = false
  await chromium?.close()
  chromium = null
})

const open = (path: string): Promise<void> => openPath(page, path)

const patches = (path: string) => served.service.requests.filter((request) => request.method === 'PATCH' && request.path === path).map((request) => JSON.parse(request.body) as unknown)

describe('the settings page in Chromium', () => {
  it('an administrator changes a setting and the offline-sales mode, and a failed write shows the stored value again', async () => {
    await open('/settings')
    const sections = page.getByRole('navigation', { name: 'Settings sections' })
    await sections.getByRole('button', { name: 'Sales' }).click()
    await page.getByRole('heading', { name: 'Sales' }).waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'settings-sales.png') })

    await page.getByRole('switch', { name: 'Allow negative stock' }).click()
    await toast(page, 'Allow negative stock enabled').waitFor()
    expect(patches('/settings/config').at(-1)).toEqual({ values: { allowNegative: true } })
    expect(served.service.screens.settingsDocument.config.allowNegative).toBe(true)

    served.service.screens.failingSettingKeys.add('maxDiscountPercent')
    const discount = page.getByRole('spinbutton', { name: 'Maximum discount (%)' })
    await discount.fill('25')
    await discount.press('Enter')
    await toast(page, 'Failed to save Maximum discount (%)').waitFor()
    await expect.poll(() => discount.inputValue()).toBe('10')

    await sections.getByRole('button', { name: 'Security' }).click()
    const mode = page.getByRole('combobox', { name: 'Offline Sales Availability' })
    await mode.selectOption({ label: 'Disabled' })
    await toast(page, 'Offline sales mode updated to Disabled').waitFor()
    expect(patches('/settings/offline-sales-mode').at(-1)).toEqual({ offlineSalesMode: 0 })
    await page.getByText('Offline sales are not allowed. Sales require a live backend connection.').waitFor()

    served.service.screens.failingOfflineMode.on = true
    await mode.selectOption({ label: 'Browser and installed app' })
    await toast(page, 'Failed to save offline sales mode').waitFor()
    await expect.poll(() => mode.inputValue()).toBe('0')
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'settings-security.png') })
  })

  it('opens the outlet overrides and saves one', async () => {
    await open('/settings')
    await page.getByRole('navigation', { name: 'Settings sections' }).getByRole('button', { name: 'Outlet Settings' }).click()
    await page.getByRole('heading', { name: 'Outlet Settings — Corner Shop' }).waitFor()
    await page.getByText('Business default: Print').waitFor()
    await page.getByRole('checkbox', { name: 'Use business default for Enable waybill' }).uncheck()
    await page.getByRole('combobox', { name: 'Enable waybill' }).selectOption({ label: 'On' })
    await page.getByRole('button', { name: 'Save outlet settings' }).click()
    await page.getByText('Outlet settings saved.').waitFor()
    expect(served.service.screens.outletSettings.overrides.enableWaybill).toBe(true)
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'settings-outlet.png') })
  })
})
