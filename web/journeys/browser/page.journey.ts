import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { HostPassword } from '../fakeService/fakeBusiness.ts'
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

describe('the screens in Chromium against the business service', () => {
  const goto = async (path: string): Promise<void> => {
    await page.addInitScript(() => {
      localStorage.setItem('quillmar_access_token', 'journey-token')
    })
    await page.goto(`${site.origin}${path}`)
  }

  it('hands the page over to the installed program through the link scheme', async () => {
    await goto('/?screen=app-required')
    await page.getByRole('heading', { name: 'Quillmar App Required' }).waitFor()
    const link = await page.getByRole('link', { name: 'Open Quillmar App' }).getAttribute('href')
    expect(link).toBe(`quillmar://open?url=${encodeURIComponent(`${site.origin}/?screen=app-required`)}`)
  })

  it('offers the installer of the service version on the download page', async () => {
    await goto('/download?screen=browser-allowed')
    await page.getByRole('heading', { name: 'Get Quillmar App' }).waitFor()
    await expect
      .poll(() => page.getByRole('link', { name: 'Get Desktop App' }).getAttribute('href'))
      .toBe('https://updates.quillmar.dornvale-cloud.com/apps/cloud/quillmar-cloud-2.0.53.4675-setup.exe')
    expect(await page.getByRole('dialog').count()).toBe(0)
  })

  it('deregisters a device and lists the devices again', async () => {
    await goto('/?screen=devices')
    const oldRow = page.getByRole('row', { name: /Back office/ })
    await oldRow.getByRole('button', { name: 'Deregister' }).click()
    await oldRow.waitFor({ state: 'detached' })
    expect(await page.getByRole('row', { name: /Front till/ }).getByRole('button', { name: 'Deregister' }).isDisabled()).toBe(true)
    const deregistration = service.requests.find((r) => r.path === '/devices/device-old/deactivate')
    expect(JSON.parse(deregistration?.body ?? '{}')).toEqual({ outletId: 1 })
    expect(deregistration?.headers.authorization).toBe('Bearer journey-token')
    expect(deregistration?.headers.outletid).toBeUndefined()
    expect(service.requests.filter((r) => r.path === '/devices')).toHaveLength(2)
  })

  it('shows the business activity on the dashboard with its details', async () => {
    await goto('/?screen=dashboard')
    await page.getByText('+50% vs yesterday').waitFor()
    await page.getByText('2 products running low on stock').waitFor()
    expect(await page.getByText('1 refund awaiting approval or payment').count()).toBe(1)
    await page.getByRole('article').filter({ hasText: 'Low Stock Items' }).getByRole('button', { name: 'View' }).click()
    const dialog = page.getByRole('dialog')
    await dialog.getByText('Rice 5kg').waitFor()
    expect(await dialog.getByText('2 items').count()).toBe(1)
    expect(service.requests.map((r) => r.path)).toEqual(expect.arrayContaining(['/dashboard/overview', '/dashboard/activities/low-stock']))
  })

  it('signs in as host, runs maintenance and follows its event stream to the outcome', async () => {
    await goto('/support/maintenance?screen=host-support')
    await page.getByLabel('Host password').fill(HostPassword)
    await page.getByRole('button', { name: 'Sign in as host' }).click()
    await page.getByText('journey · Database 2.1.0 · Application 2.1.0').waitFor()
    await page.getByRole('tab', { name: 'Data maintenance' }).click()
    await page.getByRole('article').filter({ hasText: 'Reset views' }).getByRole('button', { name: 'Run' }).click()
    const confirmation = page.getByRole('dialog')
    await confirmation.getByText('Reset views for Journey Shop (journey-business) in journey.', { exact: false }).waitFor()
    await confirmation.getByLabel('Support reason').fill('  journey check  ')
    await confirmation.getByRole('button', { name: 'Continue' }).click()
    await page.getByText('Reset views — completed').waitFor()
    const started = service.requests.find((r) => r.method === 'POST' && r.path === '/host-support/jobs')
    expect(JSON.parse(started?.body ?? '{}')).toMatchObject({ operation: 'reset-views', version: null, expectedVersion: '2.1.0', manifestHash: 'm1', reason: 'journey check' })
    expect(started?.headers.authorization).toBe('Bearer journey-host-token')
    expect(started?.headers.businessid).toBeUndefined()
  })
})
