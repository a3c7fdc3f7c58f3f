import { describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { DemoMenu } from '../fakeService/demoMenu.ts'
import type { FakeService } from '../fakeService/fakeService.ts'
import { transformMenuItems } from '../../src/features/shell/menuTransform.ts'
import { rasterScript } from '../../src/shared/printing/rasterScript.ts'
import { browserPage } from '../support/browserPage.ts'
import { capturePrints } from '../support/printCapture.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

// Every area of the page loads under the page's content security policy, and
// nothing in it (the page, a preview, a print frame) breaks the policy or
// fails a script.

// One who holds every role, so each area opens its screens to them.
const EveryRole = Array.from({ length: 300 }, (_, index) => String(index + 1)).join(', ')

function prepare(service: FakeService): void {
  const ada = service.business.users.get('ada')
  if (!ada) throw new Error('the fake service has no user ada')
  service.business.users.set('keeper', { ...ada, username: 'keeper', password: 'keeper-pass', firstName: 'Kemi', roleString: EveryRole })
  service.business.menu = DemoMenu
}

const served = servedPage({ prepare })
// What a policy refuses or a script fails on, in the page or any of its frames.
const problems: string[] = []
const browser = browserPage(async (page: Page) => {
  problems.length = 0
  await capturePrints(page)
  await page.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`securitypolicyviolation ${event.violatedDirective} ${event.blockedURI} at ${event.sourceFile}:${String(event.lineNumber)}`)
    })
  })
  page.on('console', (message) => {
    const text = message.text()
    if (message.type() === 'error' && /securitypolicyviolation|Content Security Policy/.test(text)) problems.push(text)
  })
  page.on('pageerror', (error) => problems.push(`${error.name}: ${error.message}`))
})

const MenuAddresses = [...new Set(Object.values(transformMenuItems(DemoMenu)).flat().map((entry) => entry.url ?? '').filter((url) => url !== ''))]

// The screen at the address once its area has arrived.
async function visit(page: Page, path: string): Promise<void> {
  await openPath(page, path)
  await page.waitForFunction(() => !document.body.innerText.includes('Loading...'), undefined, { timeout: 15_000 })
  await page.waitForTimeout(300)
}

describe('the content security policy', () => {
  it('is on every document of the origin, the built page carrying no inline script', async () => {
    const { page } = browser
    for (const path of ['/', '/docs/api-reference.html']) {
      const html = await (await fetch(`${served.site.origin}${path}`)).text()
      const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(html)?.[1] ?? ''
      expect(policy, path).toContain("script-src 'self'")
      for (const directive of ["object-src 'none'", "base-uri 'none'", "default-src 'self'"]) expect(policy, path).toContain(directive)
      expect(policy, path).not.toContain("'unsafe-inline' 'unsafe-eval'")
      expect(/<script(?![^>]*\bsrc=)[^>]*>/.exec(html), path).toBeNull()
    }
    await page.goto(`${served.site.origin}/docs/api-reference.html`)
    await page.getByRole('navigation', { name: 'Sections' }).waitFor()
    expect(problems).toEqual([])
  })

  it('lets every area of the menu load and refuses nothing of it', { timeout: 240_000 }, async () => {
    const { page } = browser
    await signInToSolo(page, served.site.origin, 'keeper')
    expect(MenuAddresses.length).toBeGreaterThan(30)
    const refusedAt: string[] = []
    for (const path of MenuAddresses) {
      const before = problems.length
      await visit(page, path)
      if (problems.length > before) refusedAt.push(`${path}: ${problems.slice(before).join(' | ')}`)
    }
    expect(refusedAt).toEqual([])
    expect(problems).toEqual([])
  })

  it("lets a receipt's preview (a sandboxed frame) and its print (a frame of the page) run, touching no storage", async () => {
    const { page } = browser
    await signInToSolo(page, served.site.origin, 'admin')
    await visit(page, '/sales/receipts/reprint')
    await page.getByRole('button', { name: /R-1001/ }).click()
    await page.frameLocator('iframe[title="Print output preview"]').getByText('SOLO TRADERS').waitFor()
    await page.getByRole('button', { name: 'Print', exact: true }).click()
    await page.waitForFunction(() => ((window as unknown as { __printed?: string[] }).__printed ?? []).length === 1)
    // A raster printer's document: its one inline script runs in a print frame and draws the canvas.
    const rastered = `<html><head></head><body><p>Raster sample</p>${rasterScript(80, null, 203)}</body></html>`
    await page.evaluate((html) => {
      const frame = document.createElement('iframe')
      frame.title = 'Raster sample'
      frame.srcdoc = html
      document.body.appendChild(frame)
    }, rastered)
    await page.frameLocator('iframe[title="Raster sample"]').locator('canvas').waitFor({ state: 'attached' })
    expect(problems).toEqual([])
  })
})
