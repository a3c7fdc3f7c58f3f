import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { launchChromium } from '../support/chromium.ts'
import { serveJourneyPage, type serveSite } from '../support/staticSite.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'

// Printing from a plain browser: no printer discovery, and the browser's own
// print dialog (stubbed here) instead of the host.
const Pictures = process.env.QUILLMAR_JOURNEY_SCREENSHOTS ?? tmpdir()

let service: FakeService
let site: Awaited<ReturnType<typeof serveSite>>
let chromium: Awaited<ReturnType<typeof launchChromium>>
let page: Page
// Script failures in the page or any of its frames.
const pageErrors: string[] = []

beforeAll(async () => {
  const allowed: string[] = []
  service = await startFakeService(allowed)
  site = await serveJourneyPage(service.origin)
  allowed.push(site.origin)
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  page.setDefaultTimeout(10_000)
  page.on('pageerror', (error) => {
    pageErrors.push(error.message)
  })
  await page.setViewportSize({ width: 1200, height: 820 })
  // Every frame's print dialog only records the document it would print.
  await page.addInitScript(() => {
    window.print = () => {
      const top = window.top as unknown as { __printed?: string[] }
      top.__printed = [...(top.__printed ?? []), document.documentElement.outerHTML]
    }
  })
  // The app prompt stands over the shell as a dialog; these journeys start with it dismissed.
  await dismissAppPrompt(page)
  await page.goto(site.origin)
  await page.getByPlaceholder('Business ID').fill('solo')
  await page.getByRole('button', { name: 'Continue' }).click()
  await page.getByPlaceholder('Enter your username').fill('admin')
  await page.getByPlaceholder('Enter your password').fill('admin-pass')
  const signedInSettings = page.waitForResponse((response) => new URL(response.url()).pathname === '/settings')
  await page.getByRole('button', { name: 'Sign In' }).click()
  await signedInSettings
  await page.getByRole('navigation', { name: 'Sections' }).waitFor()
})

afterAll(async () => {
  await chromium.close()
  await site.stop()
  await service.stop()
})

async function open(path: string): Promise<void> {
  await page.evaluate((to) => {
    window.history.pushState({}, '', to)
    window.dispatchEvent(new PopStateEvent('popstate'))
  }, path)
}

describe('printing in Chromium', () => {
  it('reports printer discovery and tests as unavailable', async () => {
    await open('/settings/printers')
    await page.getByText('Browser mode can save profile values, but Windows printer discovery').waitFor()
    expect(await page.getByRole('button', { name: 'Tests' }).first().isDisabled()).toBe(true)
    expect(await page.getByRole('button', { name: 'Run physical test' }).first().isDisabled()).toBe(true)
    await page.getByRole('button', { name: 'Refresh printers' }).click()
    await page.getByText('Printer discovery requires the installed Windows app.').waitFor()
    await page.getByLabel('Media width (mm)').first().fill('58')
    await page.getByRole('button', { name: 'Save' }).first().click()
    await page.getByText('Receipt printer saved.').waitFor()
    await writeFile(join(Pictures, 'quillmar-printer-panel.png'), await page.screenshot())
  })

  it('prints a reprinted receipt through the browser dialog', async () => {
    await open('/sales/receipts/reprint')
    await page.getByRole('button', { name: /R-1001/ }).click()
    await page.getByRole('heading', { name: 'Receipt — R-1001' }).waitFor()
    const preview = page.frameLocator('iframe[title="Print output preview"]')
    await preview.getByText('SOLO TRADERS').waitFor()
    await writeFile(join(Pictures, 'quillmar-receipt-preview.png'), await page.screenshot())
    await page.getByRole('button', { name: 'Print', exact: true }).click()
    await page.waitForFunction(() => ((window as unknown as { __printed?: string[] }).__printed ?? []).length === 1)
    await page.getByRole('button', { name: 'Print', exact: true }).waitFor({ state: 'visible' })
    const [printed] = await page.evaluate(() => (window as unknown as { __printed: string[] }).__printed)
    await writeFile(join(Pictures, 'quillmar-browser-printed.html'), printed)
    expect(printed).toContain('DUPLICATE COPY')
    // The saved 58 mm roll, its height measured in the browser.
    expect(printed).toMatch(/@page \{ size: 58mm \d+mm; margin: 0 !important; \}/)
    expect(await page.getByRole('alert').count()).toBe(0)
    // The sandboxed preview has no storage of its own, and nothing in it asks for the page's.
    expect(pageErrors).toEqual([])
  })
})
