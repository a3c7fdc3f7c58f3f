import { describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { signInToSolo } from '../support/signedIn.ts'

const served = servedPage()
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'admin'), { size: { width: 1280, height: 800 }, timeoutMs: 10_000 })

describe('the shell on a narrow screen in Chromium', () => {
  it('shows the bottom bar in place of the sidebar links; its Menu sheet opens a section; a wide window has none', async () => {
    const { page } = browser
    const folder = await screenshotFolder('chromium')
    const bar = page.getByRole('navigation', { name: 'Mobile navigation' })
    expect(await bar.isVisible()).toBe(false)
    await page.setViewportSize({ width: 390, height: 844 })
    await bar.waitFor()
    expect(await page.getByRole('navigation', { name: 'Sections' }).isVisible()).toBe(false)
    await page.screenshot({ path: join(folder, 'shell-bottom-bar-390.png') })
    expect(await accessibilityProblems(page)).toEqual([])

    await bar.getByRole('button', { name: 'Menu' }).click()
    const sheet = page.getByRole('dialog', { name: 'Menu Sections' })
    await sheet.waitFor()
    await page.screenshot({ path: join(folder, 'shell-menu-sheet-390.png') })
    expect(await accessibilityProblems(page)).toEqual([])
    await sheet.getByRole('button', { name: 'Reporting' }).click()
    await sheet.waitFor({ state: 'detached' })
    expect(new URL(page.url()).pathname).toBe('/reporting')

    await bar.getByRole('link', { name: 'Settings' }).click()
    await page.getByRole('heading', { name: 'Settings', exact: true }).waitFor()
    expect(new URL(page.url()).pathname).toBe('/settings')
  })
})
