import { afterAll, beforeAll, beforeEach, afterEach, describe, expect, it } from 'vitest'
import type { Locator, Page } from 'playwright-core'
import { HostPassword } from '../fakeService/screenData.ts'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { launchChromium } from '../support/chromium.ts'
import { serveJourneyPage, type serveSite } from '../support/staticSite.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { screenshotFolder, Viewports } from '../support/screenshots.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'

// Every screen in each window size, kept as pictures for a look, each checked
// for accessibility problems; every dialog takes focus and gives it back.

let service: FakeService
let site: Awaited<ReturnType<typeof serveSite>>
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page
const folder = screenshotFolder('chromium')

beforeAll(async () => {
  const allowed: string[] = []
  service = await startFakeService(allowed)
  site = await serveJourneyPage(service.origin)
  allowed.push(site.origin)
  const ada = service.business.users.get('ada')
  if (!ada) throw new Error('the fake service has no user ada')
  // A manager of the outlet: sees today's figures and may deregister devices.
  service.business.users.set('owner', { ...ada, username: 'owner', password: 'owner-pass', firstName: 'Olu', roleString: '12, 27, 30, 231, 259' })
  console.log(`Screenshots of the screens: ${await folder}`)
})

afterAll(async () => {
  await site.stop()
  await service.stop()
})

beforeEach(async () => {
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  page.setDefaultTimeout(8_000)
  await page.setViewportSize(Viewports[0])
})

afterEach(async () => {
  for (const route of ['GET /dashboard/overview', 'GET /business/cloud/solo']) service.setFault(route, null)
  service.release.updateSeverity = 'none'
  service.release.backendVersion = ''
  await chromium?.close()
  chromium = null
})

// The screen as it stands, in every window size, and its accessibility problems at the first.
async function capture(name: string): Promise<void> {
  const into = await folder
  expect(await accessibilityProblems(page), `accessibility of ${name}`).toEqual([])
  for (const size of Viewports) {
    await page.setViewportSize(size)
    await page.waitForTimeout(150)
    await page.screenshot({ path: `${into}/${name}-${String(size.width)}x${String(size.height)}.png` })
  }
  await page.setViewportSize(Viewports[0])
}

async function enterBusiness(id: string): Promise<void> {
  await page.goto(site.origin)
  await page.getByPlaceholder('Business ID').fill(id)
  await page.getByRole('button', { name: 'Continue' }).click()
}

async function signIn(username: string): Promise<void> {
  await page.getByPlaceholder('Enter your username').fill(username)
  await page.getByPlaceholder('Enter your password').fill(`${username}-pass`)
  await page.getByRole('button', { name: 'Sign In' }).click()
  await page.getByRole('navigation', { name: 'Sections', includeHidden: true }).waitFor()
  await page.getByText('Loading application settings...').waitFor({ state: 'hidden' })
}

async function withoutAppPrompt(): Promise<void> {
  await dismissAppPrompt(page)
}

const focusIsIn = (box: Locator): Promise<boolean> => box.evaluate((element) => element.contains(document.activeElement))
const hasFocus = (element: Locator): Promise<boolean> => element.evaluate((node) => node === document.activeElement)

// Opens a dialog from its opener, checks that focus moved into it, closes it
// with Escape and checks that focus came back to the opener.
async function escapeReturnsFocus(opener: Locator, open: () => Promise<void>, name: string): Promise<void> {
  await open()
  const dialog = page.getByRole('dialog', { name })
  await dialog.waitFor()
  await expect.poll(() => focusIsIn(dialog), { message: `focus inside "${name}"` }).toBe(true)
  await page.keyboard.press('Escape')
  await dialog.waitFor({ state: 'detached' })
  await expect.poll(() => hasFocus(opener), { message: `focus back from "${name}"` }).toBe(true)
}

describe('the set-up and sign-in screens', () => {
  it('business entry, its refusals, outlet choice and registration', async () => {
    await page.goto(site.origin)
    await page.getByPlaceholder('Business ID').waitFor()
    await capture('setup-business-id')
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByText('Please enter a business ID.').waitFor()
    await page.getByPlaceholder('Business ID').fill('Ꮳafé-ʙ')
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByText('The business ID cannot contain "Ꮳ".', { exact: false }).waitFor()
    expect(service.requests.some((request) => request.path.startsWith('/business/cloud/Ꮳ'))).toBe(false)
    await capture('setup-business-id-refused')
    service.setFault('GET /business/cloud/solo', { status: 0, drop: true })
    await page.getByPlaceholder('Business ID').fill('solo')
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByText('Unable to validate. Please check your connection and try again.').waitFor()
    service.setFault('GET /business/cloud/solo', null)

    await page.getByPlaceholder('Business ID').fill('acme')
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: 'Harbour' }).click()
    await capture('setup-outlet')
    await page.getByRole('button', { name: 'Select Outlet' }).click()
    const registration = page.getByRole('dialog', { name: 'Register Device' })
    await registration.waitFor()
    await expect.poll(() => focusIsIn(registration)).toBe(true)
    // Escape is the dialog's cancel, which keeps the device at registration.
    await page.keyboard.press('Escape')
    await expect.poll(() => focusIsIn(registration)).toBe(true)
    await capture('registration-name')
    await page.getByPlaceholder("e.g., Front Counter, Manager's Laptop, Back Office").fill('Front Counter')
    await page.getByRole('button', { name: 'Continue' }).click()
    await capture('registration-approval')
    await page.getByRole('tab', { name: 'One-Time Password' }).click()
    await expect.poll(() => page.getByRole('tab', { name: 'One-Time Password' }).getAttribute('aria-selected')).toBe('true')
    await capture('registration-one-time-password')
  })

  it('sign-in with its support dialogs', async () => {
    await enterBusiness('solo')
    await page.getByRole('heading', { name: 'Sign in to Solo Traders' }).waitFor()
    await capture('sign-in')
    const link = page.getByText('Having trouble? View support diagnostics')
    await escapeReturnsFocus(link, () => link.click(), 'Support diagnostics')
    await link.click()
    await page.getByRole('dialog', { name: 'Support diagnostics' }).getByText('%LOCALAPPDATA%', { exact: false }).waitFor()
    await capture('support-diagnostics')
    await page.getByRole('button', { name: 'Close diagnostics' }).click()
    const support = page.getByRole('button', { name: 'Business support' })
    await escapeReturnsFocus(
      support,
      async () => {
        for (let press = 0; press < 8; press += 1) await support.click()
      },
      'Host support',
    )
    for (let press = 0; press < 8; press += 1) await support.click()
    await page.getByRole('dialog', { name: 'Host support' }).getByLabel('Host password').waitFor()
    await capture('host-support-sign-in')
  })
})

describe('the signed-in screens', () => {
  it('the shell with the app prompt, the dashboard with data, its detail, empty and failed', async () => {
    await enterBusiness('solo')
    await signIn('owner')
    const prompt = page.getByRole('dialog', { name: 'Use Quillmar from the app' })
    await prompt.waitFor()
    await expect.poll(() => focusIsIn(prompt)).toBe(true)
    await capture('browser-app-prompt')
    await page.keyboard.press('Escape')
    await prompt.waitFor({ state: 'detached' })
    await page.getByText('+50% vs yesterday').waitFor()
    await capture('dashboard-data')
    const view = page.getByRole('article').filter({ hasText: 'Low Stock Items' }).getByRole('button', { name: 'View' })
    await escapeReturnsFocus(view, () => view.click(), 'Low Stock Items')
    await view.click()
    await page.getByRole('dialog', { name: 'Low Stock Items' }).getByText('Rice 5kg').waitFor()
    await capture('dashboard-detail')
    await page.keyboard.press('Escape')

    const counts = { ...service.screens.overview }
    for (const key of ['lowStockItems', 'pendingRefunds']) service.screens.overview[key] = 0
    await page.getByRole('button', { name: 'Refresh' }).click()
    await page.getByText('All clear — no pending activities!').waitFor()
    await capture('dashboard-empty')
    Object.assign(service.screens.overview, counts)

    service.setFault('GET /dashboard/overview', { status: 0, drop: true })
    await page.getByRole('button', { name: 'Refresh' }).click()
    await page.getByText('The overview could not be refreshed.', { exact: false }).waitFor()
    await capture('dashboard-refresh-failed')
    await page.reload()
    await page.getByText('The overview could not be loaded.').first().waitFor()
    expect(await page.getByText('Failed to fetch').count()).toBe(0)
    await capture('dashboard-failed')
    service.setFault('GET /dashboard/overview', null)
    await page.getByRole('button', { name: 'Try again' }).first().click()
    await page.getByText('+50% vs yesterday').waitFor()
  })

  it('the section home, the menus, the devices and the dark theme', async () => {
    await withoutAppPrompt()
    await enterBusiness('solo')
    await signIn('owner')
    await page.getByRole('link', { name: 'Operations' }).click()
    await page.getByText('Operations workspace').waitFor()
    await capture('section-home')

    const userMenu = page.getByRole('button', { name: 'User menu' })
    await userMenu.click()
    await page.getByRole('menuitem', { name: 'Change Password' }).click()
    const change = page.getByRole('dialog', { name: 'Change Password' })
    await change.waitFor()
    await expect.poll(() => focusIsIn(change)).toBe(true)
    await capture('change-password')
    await page.keyboard.press('Escape')
    await change.waitFor({ state: 'detached' })
    await expect.poll(() => hasFocus(userMenu)).toBe(true)

    const more = page.getByRole('button', { name: 'More options' })
    await more.click()
    await page.getByRole('menuitem', { name: 'Get Desktop App' }).waitFor()
    await capture('header-menu')
    await page.getByRole('menuitem', { name: 'Get Desktop App' }).click()
    const downloads = page.getByRole('dialog', { name: 'Download Quillmar Business Solution' })
    await downloads.waitFor()
    await expect.poll(() => focusIsIn(downloads)).toBe(true)
    await capture('download-options')
    await page.keyboard.press('Escape')
    await downloads.waitFor({ state: 'detached' })
    await expect.poll(() => hasFocus(more)).toBe(true)

    await page.evaluate(() => {
      history.pushState(null, '', '/administrative/devices/managedevices')
      dispatchEvent(new PopStateEvent('popstate'))
    })
    await page.getByRole('row', { name: /Back office/ }).waitFor()
    await capture('devices')
    await page.getByRole('button', { name: 'Switch to dark mode' }).click()
    await capture('devices-dark')
    await page.getByRole('link', { name: 'Dashboard' }).click()
    await page.getByText('+50% vs yesterday').waitFor()
    await capture('dashboard-dark')
  })

  it('the host console with its confirmation', async () => {
    await page.goto(`${site.origin}/support/maintenance?screen=host-support`)
    await page.getByLabel('Host password').fill(HostPassword)
    await page.getByRole('button', { name: 'Sign in as host' }).click()
    await page.getByText('journey · Database 2.1.0 · Application 2.1.0').waitFor()
    await capture('host-support-console')
    await page.getByRole('tab', { name: 'Data maintenance' }).click()
    const run = page.getByRole('article').filter({ hasText: 'Reset views' }).getByRole('button', { name: 'Run' })
    await escapeReturnsFocus(run, () => run.click(), 'Confirm maintenance')
    await run.click()
    await capture('maintenance-confirmation')
  })
})

describe('the update banner', () => {
  it.each([
    { severity: 'optional' as const, name: 'update-optional' },
    { severity: 'required' as const, name: 'update-required' },
  ])('$severity', async ({ severity, name }) => {
    service.release.backendVersion = '2.1.0'
    service.release.updateSeverity = severity
    await withoutAppPrompt()
    await enterBusiness('solo')
    await page.getByText(severity === 'required' ? 'Required version: v2.1.0.' : 'Version 2.1.0 is available.', { exact: false }).waitFor()
    if (severity === 'required') {
      const dialog = page.getByRole('alertdialog')
      await expect.poll(() => focusIsIn(dialog)).toBe(true)
      await page.keyboard.press('Escape')
      expect(await dialog.count()).toBe(1)
    }
    await capture(name)
  })
})
