import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { launchChromium } from '../support/chromium.ts'
import { serveJourneyPage, type serveSite } from '../support/staticSite.ts'

let site: Awaited<ReturnType<typeof serveSite>>
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

beforeAll(async () => {
  // The reference page calls no service; the address is never used.
  site = await serveJourneyPage('http://127.0.0.1:9')
})

afterAll(async () => {
  await site.stop()
})

beforeEach(async () => {
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  page.setDefaultTimeout(10_000)
  await page.setViewportSize({ width: 1200, height: 820 })
  await page.emulateMedia({ colorScheme: 'light' })
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const theme = (): Promise<string | null> => page.evaluate(() => document.documentElement.getAttribute('data-theme'))

describe('the API reference page in Chromium', () => {
  it('switches to the dark theme and keeps it over a reload', async () => {
    await page.goto(`${site.origin}/docs/api-reference`)
    expect(await page.title()).toBe('Quillmar Integration API')
    await page.getByRole('heading', { name: 'Integration API Reference' }).waitFor()
    expect(await theme()).toBe('light')
    const light = await page.evaluate(() => getComputedStyle(document.body).backgroundColor)
    await page.getByRole('button', { name: 'Dark theme' }).click()
    expect(await theme()).toBe('dark')
    expect(await page.evaluate(() => localStorage.getItem('docs-theme'))).toBe('dark')
    expect(await page.evaluate(() => getComputedStyle(document.body).backgroundColor)).not.toBe(light)
    await page.reload()
    await page.getByRole('button', { name: 'Light theme' }).waitFor()
    expect(await theme()).toBe('dark')
  })

  it('marks the navigation entry of the section in view', async () => {
    await page.goto(`${site.origin}/docs/api-reference.html`)
    const nav = page.getByRole('navigation', { name: 'Sections' })
    expect(await nav.getByRole('link', { name: 'Getting Started' }).getAttribute('aria-current')).toBe('location')
    await nav.getByRole('link', { name: 'Webhooks' }).click()
    await page.locator('#doc-nav a[aria-current="location"]', { hasText: 'Webhooks' }).waitFor()
    expect(await nav.locator('a[aria-current]').count()).toBe(1)
  })

  it('downloads the reference as Quillmar-API-Reference.pdf', async () => {
    await page.goto(`${site.origin}/docs/api-reference`)
    const download = page.waitForEvent('download')
    await page.getByRole('button', { name: 'Download PDF' }).click()
    const saved = await download
    expect(saved.suggestedFilename()).toBe('Quillmar-API-Reference.pdf')
    const chunks: Buffer[] = []
    for await (const chunk of await saved.createReadStream()) chunks.push(chunk as Buffer)
    expect(Buffer.concat(chunks).subarray(0, 5).toString('latin1')).toBe('%PDF-')
    await page.getByRole('button', { name: 'Download PDF' }).waitFor()
  })

  it('says so when the PDF library cannot load', async () => {
    await page.route('**/assets/pdfmake-*.js', (route) => route.abort('internetdisconnected'))
    await page.goto(`${site.origin}/docs/api-reference`)
    await page.getByRole('button', { name: 'Download PDF' }).click()
    await page.getByRole('status').getByText('The PDF could not be made because its library did not load.', { exact: false }).waitFor()
    expect(await page.getByRole('button', { name: 'Download PDF' }).isEnabled()).toBe(true)
  })
})
