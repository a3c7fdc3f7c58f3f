import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { HostPassword } from '../fakeService/screenData.ts'
import { DefaultTokenTiming, issueToken } from '../fakeService/businessModel.ts'
import { launchChromium } from '../support/chromium.ts'
import { servedPage } from '../support/servedPage.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

beforeEach(async () => {
  served.service.requests.length = 0
  served.service.telemetry.length = 0
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  // A locator that finds nothing fails soon instead of waiting for the test's end.
  page.setDefaultTimeout(5_000)
  page.on('console', (message) => {
    if (process.env.QUILLMAR_JOURNEY_CONSOLE) console.log(`[page] ${message.text()}`)
  })
})

afterEach(async () => {
  served.service.business.tokenTiming = { ...DefaultTokenTiming }
  await chromium?.close()
  chromium = null
})

// Enters a business that needs no registration and has one outlet.
async function enterBusiness(id = 'solo'): Promise<void> {
  await page.goto(served.site.origin)
  await page.getByPlaceholder('Business ID').fill(id)
  await page.getByRole('button', { name: 'Continue' }).click()
}

async function signIn(username: string, password = `${username}-pass`): Promise<void> {
  await page.getByPlaceholder('Enter your username').fill(username)
  await page.getByPlaceholder('Enter your password').fill(password)
  await page.getByRole('button', { name: 'Sign In' }).click()
}

// Signed in with the shell settled: the shell first shows with the signed-out
// settings and is rebuilt once the signed-in settings arrive, and the rebuilt
// screens send their requests again. A journey that acts on the first shell
// races those requests.
async function signedInAs(username: string, withAppPrompt = false): Promise<void> {
  // The app prompt stands over the shell as a dialog; journeys about the shell start with it dismissed.
  if (!withAppPrompt) {
    await dismissAppPrompt(page)
  }
  await enterBusiness()
  const signedInSettings = page.waitForResponse((response) => new URL(response.url()).pathname === '/settings')
  await signIn(username)
  await signedInSettings
  await page.getByText('Loading application settings...').waitFor({ state: 'hidden' })
  await page.getByRole('navigation', { name: 'Sections', includeHidden: true }).waitFor()
}

describe('set-up in Chromium against the business service', () => {
  it('registers the device at the chosen outlet with an administrator approval', async () => {
    await enterBusiness('acme')
    await page.getByRole('button', { name: 'Harbour' }).click()
    await page.getByRole('button', { name: 'Select Outlet' }).click()
    await page.getByText('Register this device to outlet Harbour').waitFor()
    await page.getByPlaceholder("e.g., Front Counter, Manager's Laptop, Back Office").fill('Front Counter')
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByPlaceholder('Username').fill('admin')
    await page.getByPlaceholder('Password').fill('wrong')
    await page.getByRole('button', { name: 'Register Device' }).click()
    await page.getByText('Administrator approval is required to register this device.').waitFor()
    await page.getByPlaceholder('Password').fill('admin-pass')
    await page.getByRole('button', { name: 'Register Device' }).click()
    await page.getByRole('heading', { name: 'Sign in to Acme Foods' }).waitFor()
    const registration = served.service.requests.filter((r) => r.path === '/business/devices').at(-1)
    expect(registration?.headers).toMatchObject({ businessid: 'acme', outletid: '2', deployment: 'cloud' })
    expect(JSON.parse(registration?.body ?? '{}')).toMatchObject({ description: 'Front Counter', isCloud: true, approverUsername: 'admin' })
    const devices = served.service.business.businesses.get('acme')?.outlets[1].devices ?? []
    expect(devices.map((device) => device.description)).toContain('Front Counter')
    const read = served.service.requests.find((r) => r.path === '/business/cloud/acme')
    expect(read?.headers).toMatchObject({ 'x-client-version': '2.0.53.4675', 'x-runtime': 'browser', 'x-platform': 'linux' })
  })

  it('shows the service problem of an unknown business', async () => {
    await enterBusiness('nobody')
    await page.getByText('Business not found').waitFor()
  })
})

describe('sign-in in Chromium', () => {
  it('signs in and sends the token with the shell requests', async () => {
    await signedInAs('ada')
    await page.getByRole('link', { name: 'Operations' }).click()
    await page.getByText('Operations workspace').waitFor()
    const menu = served.service.requests.find((r) => r.path === '/user/menu')
    expect(menu?.headers.authorization).toMatch(/^Bearer /)
    expect(menu?.headers).toMatchObject({ businessid: 'solo', outletid: '5' })
  })

  it('changes an expired password and signs in with the new one', async () => {
    await enterBusiness()
    await signIn('expiring')
    await page.getByRole('heading', { name: 'Change expired password' }).waitFor()
    await page.getByPlaceholder('At least 6 characters').fill('fresh-secret')
    await page.getByPlaceholder('Enter the new password again').fill('fresh-secret')
    await page.getByRole('button', { name: 'Change Password' }).click()
    await page.getByRole('navigation', { name: 'Sections', includeHidden: true }).waitFor()
    expect(served.service.business.users.get('expiring')?.password).toBe('fresh-secret')
  })

  it('signs out when the token expires and the next request would carry it', async () => {
    served.service.business.tokenTiming = { issuedAgoSec: 0, lifetimeSec: 2 }
    await signedInAs('ada')
    await page.waitForTimeout(3_000)
    await page.getByRole('link', { name: 'Reporting' }).click()
    await page.getByRole('heading', { name: 'Sign in to Solo Traders' }).waitFor({ timeout: 10_000 })
    expect(await page.evaluate(() => localStorage.getItem('quillmar_access_token'))).toBeNull()
  })

  it('refuses a sign-in whose token shows the device clock running ahead', async () => {
    // Issued 10 minutes ago by the service's clock and already expired: the
    // device clock runs 20 minutes ahead of it.
    served.service.business.tokenTiming = { issuedAgoSec: 1_200, lifetimeSec: 600 }
    await enterBusiness()
    await signIn('ada')
    await page.getByText('Device date/time is incorrect').waitFor()
    expect(await page.evaluate(() => localStorage.getItem('quillmar_access_token'))).toBeNull()
  })

  it('signs a stored skewed token out without a reload and shows the clock panel', async () => {
    await signedInAs('ada')
    await page.evaluate(() => {
      const now = Math.floor(Date.now() / 1000)
      const payload = btoa(JSON.stringify({ iat: now - 1_200, exp: now - 600 }))
      localStorage.setItem('quillmar_access_token', `h.${payload}.s`)
      ;(window as { journeyMark?: boolean }).journeyMark = true
    })
    await page.getByRole('link', { name: 'Sales' }).click()
    await page.getByText('Device date/time is incorrect').waitFor()
    expect(await page.evaluate(() => (window as { journeyMark?: boolean }).journeyMark)).toBe(true)
  })
})

describe('the shell in Chromium', () => {
  it('shows a notification pushed through the hub as text', async () => {
    await signedInAs('ada')
    await page.getByText('Connected').waitFor({ timeout: 15_000 })
    expect(served.service.hub.connections.at(-1)?.query.get('businessId')).toBe('solo')
    expect(served.service.hub.push({ Type: 'inventory.changed', Message: '<b>Stock</b> updated' })).toBeGreaterThan(0)
    // Exactly: the toast's announcement for screen readers holds the text too, for a second.
    await page.getByText('<b>Stock</b> updated', { exact: true }).waitFor()
  })

  it.each([
    { link: 'Administrative', path: '/administrative', entry: 'Manage Devices', opens: '/administrative/devices/managedevices', shows: 'Device Management' },
    { link: 'Operations', path: '/operations', entry: 'Batches', opens: '/operations/stocks/batches', shows: 'Stock Batches' },
    { link: 'Sales', path: '/sales', entry: 'Pending Sales', opens: '/sales/sales/pending', shows: 'Pending Sales Queue' },
    {
      link: 'Reporting',
      path: '/reporting',
      entry: 'Stock position',
      opens: '/reporting/inventoryreport/stocksummary/position',
      shows: 'Stock Report — Position',
    },
  ])('the $link section opens its route and its entries', async ({ link, path, entry, opens, shows }) => {
    await signedInAs('ada')
    await page.getByRole('link', { name: link }).click()
    await page.waitForURL(`${served.site.origin}${path}`)
    await page.getByRole('button', { name: entry }).click()
    await page.waitForURL(`${served.site.origin}${opens}`)
    await page.getByText(shows).first().waitFor()
  })

  it.each([
    { name: 'a user without the role is sent home', user: 'norole', url: '/' },
    { name: 'a holder of the role sees the screen', user: 'ada', url: '/operations/staff/logs' },
  ])('guarded screen: $name', async ({ user, url }) => {
    await signedInAs(user)
    await page.evaluate(() => {
      history.pushState(null, '', '/operations/staff/logs')
      dispatchEvent(new PopStateEvent('popstate'))
    })
    await expect.poll(() => new URL(page.url()).pathname).toBe(url)
  })

  it('uploads its telemetry with the token', async () => {
    await signedInAs('ada')
    await page.reload()
    await expect.poll(() => served.service.telemetry.map((entry) => entry.event), { timeout: 15_000 }).toContain('auth.login.succeeded')
    const upload = served.service.requests.find((r) => r.path === '/client-telemetry')
    expect(upload?.headers.authorization).toMatch(/^Bearer /)
  })
})

describe('the screens in Chromium against the business service', () => {
  const token = (): string => {
    const ada = served.service.business.users.get('ada')
    if (!ada) throw new Error('the fake service has no user ada')
    return issueToken(ada, DefaultTokenTiming)
  }
  const goto = async (path: string): Promise<void> => {
    await page.addInitScript((signedIn) => {
      if (window !== window.top) return
      localStorage.setItem('quillmar_access_token', signedIn)
    }, token())
    await page.goto(`${served.site.origin}${path}`)
  }

  it('offers the installed app over the signed-in page until the prompt is dismissed for a day', async () => {
    await signedInAs('ada', true)
    const prompt = page.getByRole('dialog', { name: 'Use Quillmar from the app' })
    await prompt.waitFor()
    await prompt.getByRole('link', { name: 'Continue in browser' }).click()
    await prompt.waitFor({ state: 'detached' })
    const until = Number(await page.evaluate(() => localStorage.getItem('quillmar.browserAppPrompt.dismissedUntil')))
    expect(until - Date.now()).toBeGreaterThan(86_000_000)
    await page.reload()
    await page.getByRole('link', { name: 'Administrative' }).waitFor()
    expect(await prompt.count()).toBe(0)
  })

  it('hands the page over to the installed program through the link scheme', async () => {
    await goto('/?screen=app-required')
    await page.getByRole('heading', { name: 'Quillmar App Required' }).waitFor()
    const link = await page.getByRole('link', { name: 'Open Quillmar App' }).getAttribute('href')
    expect(link).toBe(`quillmar://open?url=${encodeURIComponent(`${served.site.origin}/?screen=app-required`)}`)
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
    const deregistration = served.service.requests.find((r) => r.path === '/devices/device-old/deactivate')
    expect(JSON.parse(deregistration?.body ?? '{}')).toEqual({ outletId: 1 })
    expect(deregistration?.headers.authorization).toMatch(/^Bearer .+\.journey$/)
    expect(deregistration?.headers.outletid).toBeUndefined()
    expect(served.service.requests.filter((r) => r.path === '/devices')).toHaveLength(2)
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
    expect(served.service.requests.map((r) => r.path)).toEqual(expect.arrayContaining(['/dashboard/overview', '/dashboard/activities/low-stock']))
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
    const started = served.service.requests.find((r) => r.method === 'POST' && r.path === '/host-support/jobs')
    expect(JSON.parse(started?.body ?? '{}')).toMatchObject({ operation: 'reset-views', version: null, expectedVersion: '2.1.0', manifestHash: 'm1', reason: 'journey check' })
    expect(started?.headers.authorization).toBe('Bearer journey-host-token')
    expect(started?.headers.businessid).toBeUndefined()
  })
})
