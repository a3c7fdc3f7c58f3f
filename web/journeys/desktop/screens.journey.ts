import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { existsSync } from 'node:fs'
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { addDemoBusiness, DemoManager } from '../fakeService/demoBusiness.ts'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { screenshotFolder, Viewports } from '../support/screenshots.ts'
import { bodyText, clickWhere, fill, press, waitForText } from './pageActions.ts'
import { setUpDemoDevice } from './demoSetUp.ts'
import { addressService, programEnvironment } from './programHome.ts'
import { startDriver, startProgram, waitFor, type Driver, type Session } from './webDriver.ts'

// The screens as the desktop program draws them, kept as pictures in each window size.

const Program = process.env.QUILLMAR_JOURNEY_PROGRAM ?? ''
const PageOrigin = 'quillmar-app://localhost'

let home: string
let service: FakeService
let driver: Driver
const folder = screenshotFolder('desktop')

beforeAll(async () => {
  if (!existsSync(Program)) throw new Error(`the journey program is missing: "${Program}"`)
  home = await mkdtemp(join(tmpdir(), 'quillmar-desktop-screens-'))
  service = await startFakeService([PageOrigin])
  await addressService(home, service.origin)
  driver = await startDriver(programEnvironment(home))
  console.log(`Screenshots of the desktop program: ${await folder}`)
})

afterAll(async () => {
  await driver.stop()
  await service.stop()
  await rm(home, { recursive: true, force: true })
})

// The window in each size (or the sizes given); the picture is taken once the page has laid itself out again.
async function capture(session: Session, name: string, sizes: readonly (typeof Viewports)[number][] = Viewports): Promise<void> {
  const into = await folder
  for (const size of sizes) {
    await session.setWindowSize(size.width, size.height)
    await waitFor(() => session.execute<number>('return window.innerWidth'), (width) => Math.abs(width - size.width) < 40, `a window ${String(size.width)} wide`)
    await new Promise((resolve) => setTimeout(resolve, 300))
    await writeFile(join(into, `${name}-${String(size.width)}x${String(size.height)}.png`), await session.screenshot())
  }
  await session.setWindowSize(Viewports[0].width, Viewports[0].height)
}

// The laptop's size only: the screens a cashier's and a manager's walk met.
const captureLaptop = (session: Session, name: string): Promise<void> => capture(session, name, [Viewports[1]])

const goTo = (session: Session, path: string): Promise<unknown> =>
  session.execute(`history.pushState(null, '', arguments[0]); dispatchEvent(new PopStateEvent('popstate'))`, [path])

describe('the screens in the desktop program', () => {
  it('set-up, sign-in, the support dialog, the shell, the dashboard, the devices and the update banner', async () => {
    service.release.backendVersion = '2.1.0'
    service.release.updateSeverity = 'optional'
    const session = await startProgram(driver, Program)
    await waitFor(() => bodyText(session), (shown) => shown.includes('Welcome to Quillmar'), 'the business entry')
    await capture(session, 'setup-business-id')
    await fill(session, 'Business ID', 'solo')
    await press(session, 'Continue')
    await waitForText(session, 'Sign in to Solo Traders')
    await waitForText(session, 'Version 2.1.0 is available.')
    await capture(session, 'sign-in-with-update-banner')
    await session.execute(`[...document.querySelectorAll('a')].find((a) => a.textContent.includes('View support diagnostics')).click()`)
    await waitFor(() => session.execute<string>('return document.querySelector(\'[role="dialog"]\')?.textContent ?? ""'), (text) => text.includes('quillmar.jsonl'), 'the diagnostics dialog')
    const focusInside = await session.execute<boolean>('return document.querySelector(\'[role="dialog"]\').contains(document.activeElement)')
    expect(focusInside).toBe(true)
    await capture(session, 'support-diagnostics')
    await session.execute(`document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))`)
    await waitFor(() => session.execute<number>('return document.querySelectorAll(\'[role="dialog"]\').length'), (count) => count === 0, 'the dialog closed')
    await session.execute(`[...document.querySelectorAll('button')].find((b) => b.getAttribute('aria-label') === 'Dismiss')?.click()`)
    await fill(session, 'Enter your username', 'ada')
    await fill(session, 'Enter your password', 'ada-pass')
    await press(session, 'Sign In')
    await waitForText(session, '2 products running low on stock')
    await capture(session, 'dashboard-in-shell')
    await goTo(session, '/administrative/devices/managedevices')
    await waitForText(session, 'Back office')
    await capture(session, 'devices')
    service.release.backendVersion = '2.0.53.4675'
    service.release.updateSeverity = 'none'
    await session.close()
  })

  it('the screens a cashier and a manager met: the keypad, the sign-in, the sales report, the profile, the date fields, the choices, the incentives and the list pages', async () => {
    addDemoBusiness(service)
    const walkHome = await mkdtemp(join(tmpdir(), 'quillmar-desktop-walk-'))
    await addressService(walkHome, service.origin)
    const walkDriver = await startDriver(programEnvironment(walkHome))
    try {
      const session = await startProgram(walkDriver, Program)
      await setUpDemoDevice(session)
      await captureLaptop(session, 'walk-sign-in-brand')
      await fill(session, 'Enter your username', DemoManager.username)
      await fill(session, 'Enter your password', DemoManager.password)
      await press(session, 'Sign In')
      await waitFor(() => session.execute<number>('return document.querySelectorAll("nav").length'), (count) => count > 0, 'the shell')

      await clickWhere(session, 'a, button', 'Sales')
      await clickWhere(session, 'a, button', 'Point of Sale')
      await clickWhere(session, '[role=radio]', 'Main Store')
      await press(session, 'Confirm Selection')
      await clickWhere(session, 'button', 'Golden Rice 250g #1')
      await clickWhere(session, 'button', 'Checkout ·')
      await press(session, 'Cash')
      await waitFor(() => session.execute<boolean>('return !!document.querySelector(".payment-keypad")'), Boolean, 'the amount keypad')
      await captureLaptop(session, 'walk-amount-keypad')
      // A sale of the day, so the sales report has a group to count.
      await press(session, '₦500.00')
      await press(session, 'Submit')
      await press(session, 'Complete Sale')
      await waitForText(session, 'Sale Completed!')
      await press(session, 'New Sale')

      const screens: readonly { name: string; path: string; shown: string; then?: string; everySize?: boolean }[] = [
        { name: 'walk-sales-report', path: '/reporting/salesreport/allsales', shown: 'Summary (1)' },
        { name: 'walk-profile', path: '/settings', shown: 'Profile Information', everySize: true },
        { name: 'walk-add-staff', path: '/administrative/staff/manage/create', shown: 'Date of Birth' },
        { name: 'walk-purchase-supply-date', path: '/operations/stocks/posting/new', shown: 'Supply Date' },
        { name: 'walk-reservation-guest', path: '/sales/sales/reservations', shown: 'New reservation', then: 'New reservation' },
        { name: 'walk-stock-incentives', path: '/operations/stocks/incentives', shown: 'Stock Incentives' },
        { name: 'walk-staff-list', path: '/administrative/staff/manage', shown: 'Add Staff' },
        { name: 'walk-stock-purchases-list', path: '/operations/stocks/posting', shown: 'Stock Purchases' },
      ]
      for (const screen of screens) {
        await goTo(session, screen.path)
        await waitForText(session, screen.shown)
        if (screen.then !== undefined) {
          await press(session, screen.then)
          await waitForText(session, 'Guest and stay')
        }
        await (screen.everySize === true ? capture(session, screen.name) : captureLaptop(session, screen.name))
      }
      // The date of birth is left empty on Add Staff; the page marks it so.
      await goTo(session, '/administrative/staff/manage/create')
      await waitForText(session, 'Date of Birth')
      expect(await session.execute<number>('return document.querySelectorAll("input[type=date][data-empty]").length')).toBe(1)
      await session.close()
    } finally {
      await walkDriver.stop()
      await rm(walkHome, { recursive: true, force: true })
    }
  })
})
