import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { launchChromium } from '../support/chromium.ts'
import { buildJourneyPage } from '../support/journeyBuild.ts'
import { serveSite } from '../support/staticSite.ts'

let service: FakeService
let site: Awaited<ReturnType<typeof serveSite>>
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

beforeAll(async () => {
  // The page's origin is known only once its server listens; the service
  // learns it before the first request.
  const allowed: string[] = []
  service = await startFakeService(allowed)
  site = await serveSite(await buildJourneyPage(service.origin))
  allowed.push(site.origin)
})

afterAll(async () => {
  await site.stop()
  await service.stop()
})

beforeEach(async () => {
  service.requests.length = 0
  service.telemetry.length = 0
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  // A locator that finds nothing fails soon instead of waiting for the test's end.
  page.setDefaultTimeout(5_000)
  page.on('console', (message) => {
    if (process.env.QUILLMAR_JOURNEY_CONSOLE) console.log(`[page] ${message.text()}`)
  })
})

afterEach(async () => {
  service.setFault('GET /environment/version', null)
  await chromium?.close()
  chromium = null
})

async function open(options: { signedIn?: boolean } = {}): Promise<void> {
  if (options.signedIn) {
    await page.addInitScript(() => {
      localStorage.setItem('quillmar_access_token', 'journey-token')
    })
  }
  await page.goto(site.origin)
}

const serviceStatus = (): ReturnType<Page['getByTestId']> => page.getByTestId('service-status')

describe('the page in Chromium against the business service', () => {
  it('starts and reaches the service cross-origin with the client headers', async () => {
    await open()
    await expect.poll(() => serviceStatus().textContent()).toBe('Business service 2.0.53.4675')
    const read = service.requests.find((r) => r.path === '/environment/version')
    expect(read?.headers).toMatchObject({ 'x-client-version': '2.0.53.4675', 'x-runtime': 'browser', 'x-platform': 'linux' })
    expect(read?.headers['x-correlation-id']).toMatch(/^http-/)
  })

  it('fills the trusted clock from a reply', async () => {
    await open()
    const chip = page.getByRole('status')
    await expect.poll(() => chip.textContent()).toMatch(/Sales time \d{2}:\d{2}:\d{2}/)
    expect(await chip.getAttribute('title')).toMatch(/^Trusted sales time, valid for /)
  })

  it('uploads its telemetry to the service, each record once', async () => {
    await open({ signedIn: true })
    const events = (): unknown[] => service.telemetry.map((entry) => entry.event)
    await expect.poll(events, { timeout: 15_000 }).toContain('http.request.started')
    // A record logged while an upload runs waits for the next one; the reload's records start it.
    await page.reload()
    await expect.poll(events, { timeout: 15_000 }).toContain('http.request.completed')
    const upload = service.requests.find((r) => r.path === '/client-telemetry')
    expect(upload?.headers.authorization).toBe('Bearer journey-token')
    const identities = service.telemetry.map((entry) => JSON.stringify(entry))
    expect(new Set(identities).size).toBe(identities.length)
  })

  it.each([
    {
      name: 'a problem reply shows its title',
      fault: { status: 503, body: { title: 'Service is under maintenance', status: 503 } },
      text: 'Service is under maintenance',
    },
    {
      name: 'a bare code shows the page text for it',
      fault: { status: 403, body: { status: 403, errorCode: 'Quillmar.Auth.Forbidden' } },
      text: 'You do not have permission to perform this action.',
    },
    {
      name: 'a dropped connection shows the network failure',
      fault: { status: 0, drop: true },
      text: 'Failed to fetch',
    },
  ])('$name', async ({ fault, text }) => {
    service.setFault('GET /environment/version', fault)
    await open()
    await expect.poll(() => serviceStatus().textContent(), { timeout: 15_000 }).toBe(text)
  })
})
