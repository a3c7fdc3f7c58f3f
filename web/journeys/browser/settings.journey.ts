import { afterEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'

const served = servedPage()
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'admin'))

afterEach(() => {
  served.service.screens.failingSettingKeys.clear()
  served.service.screens.failingOfflineMode.on = false
})

const open = (path: string): Promise<void> => openPath(browser.page, path)

const patches = (path: string) => served.service.requests.filter((request) => request.method === 'PATCH' && request.path === path).map((request) => JSON.parse(request.body) as unknown)

describe('the settings page in Chromium', () => {
  it('an administrator changes a setting and the offline-sales mode, and a failed write shows the stored value again', async () => {
    const { page } = browser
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
    const { page } = browser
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
