import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { existsSync } from 'node:fs'
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { screenshotFolder, Viewports } from '../support/screenshots.ts'
import { bodyText, fill, press, waitForText } from './pageActions.ts'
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

// The window in each size; the picture is taken once the page has laid itself out again.
async function capture(session: Session, name: string): Promise<void> {
  const into = await folder
  for (const size of Viewports) {
    await session.setWindowSize(size.width, size.height)
    await waitFor(() => session.execute<number>('return window.innerWidth'), (width) => Math.abs(width - size.width) < 40, `a window ${String(size.width)} wide`)
    await new Promise((resolve) => setTimeout(resolve, 300))
    await writeFile(join(into, `${name}-${String(size.width)}x${String(size.height)}.png`), await session.screenshot())
  }
  await session.setWindowSize(Viewports[0].width, Viewports[0].height)
}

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
})
