import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { existsSync } from 'node:fs'
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { addDemoBusiness, DemoUser } from '../fakeService/demoBusiness.ts'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { bodyText, fill, press, waitForText } from './pageActions.ts'
import { setUpDemoDevice } from './demoSetUp.ts'
import { openPath } from './printerProfile.ts'
import './privatePrintServer.ts'
import { addressService, programEnvironment } from './programHome.ts'
import { PageOrigin, Program } from './programJourney.ts'
import { startDriver, startProgram, waitFor, type Driver, type Session } from './webDriver.ts'

// The business service goes down while the shop's network stays up (the
// program sees no change of `navigator.onLine`): the till goes on selling
// into the device's queue, Pending Sales shows what waits, and once the
// service is back on its address every sale reaches it exactly once.
const OfflineRoutes = ['POST /sales/submit-offline', 'POST /sales/submit-offline/batch']
const UploadWaitMs = 120_000

let home: string
let service: FakeService
let driver: Driver
let session: Session

const clickWhere = (selector: string, text: string, what: string): Promise<boolean> =>
  waitFor(
    () => session.execute<boolean>('const b = [...document.querySelectorAll(arguments[0])].find((b) => b.textContent.includes(arguments[1]) && !b.disabled); if (b) b.click(); return !!b', [selector, text]),
    Boolean,
    what,
  )

async function sell(product: string): Promise<string> {
  await openPath(session, '/sales/sales/index')
  await clickWhere('button', product, product)
  await clickWhere('button', 'Checkout ·', 'the checkout')
  await press(session, 'Cash')
  await press(session, '₦500.00')
  await press(session, 'Submit')
  await press(session, 'Complete Sale')
  await waitForText(session, 'Sale Completed!')
  await waitForText(session, 'Offline Sale')
  const receiptNo = await session.execute<string>('return document.querySelector("[data-testid=receipt-number]").textContent')
  await press(session, 'New Sale')
  return receiptNo
}

// The header's connection chip: "Connected", "Connecting" or the "Retry" button.
const chip = (): Promise<string> => session.execute<string>('return document.querySelector(".connection-chip")?.textContent.trim() ?? ""')
const negotiations = (): number => service.requests.filter((request) => request.path.startsWith('/notificationHub/negotiate')).length

const storedSales = (): Promise<{ id: string; requestPayload: { uniqueReference: string } }[]> => session.execute('return window.quillmarJourney.storedSales()')
const uploadsOf = (reference: string) =>
  service.sales.requests.filter((request) => OfflineRoutes.includes(`${request.method} ${request.path}`) && JSON.stringify(request.body).includes(reference))
const heldSales = (reference: string) => service.sales.book.sales.filter((sale) => sale.uniqueReference === reference)

beforeAll(async () => {
  if (!existsSync(Program)) throw new Error(`the journey program is missing: "${Program}"`)
  home = await mkdtemp(join(tmpdir(), 'quillmar-outage-journey-'))
  service = await startFakeService([PageOrigin])
  addDemoBusiness(service)
  await addressService(home, service.origin)
  driver = await startDriver(programEnvironment(home))
  session = await startProgram(driver, Program)
  await setUpDemoDevice(session)
  await fill(session, 'Enter your username', DemoUser.username)
  await fill(session, 'Enter your password', DemoUser.password)
  await press(session, 'Sign In')
  await waitForText(session, 'Sales')
  // The till's store, chosen once, and its catalogue on the device.
  await openPath(session, '/sales/sales/index')
  await clickWhere('[role=radio]', 'Main Store', 'the store')
  await press(session, 'Confirm Selection')
  await waitFor(() => session.execute<boolean>('return [...document.querySelectorAll("button")].some((b) => b.textContent.includes("Golden Rice 250g #1"))'), Boolean, 'the catalogue')
})

afterAll(async () => {
  await session.close()
  await driver.stop()
  await service.stop()
  await rm(home, { recursive: true, force: true })
})

describe('the till\'s category chips', () => {
  it('filter the grid when pressed in their middle, below which the row\'s scroll bar runs', async () => {
    await session.setWindowSize(1280, 800)
    await openPath(session, '/sales/sales/index')
    const name = await waitFor(
      () => session.execute<string>('return document.querySelectorAll(".pos-categories > button")[3]?.textContent.trim() ?? ""'),
      (text) => text !== '',
      'the category chips',
    )
    const scrolls = await session.execute<boolean>('const row = document.querySelector(".pos-categories"); return row.scrollWidth > row.clientWidth')
    expect(scrolls).toBe(true)
    await session.click(`(//div[@aria-label="Categories"]/button)[4]`)
    const tiles = (): Promise<string[]> => session.execute('return [...document.querySelectorAll("button")].map((b) => b.textContent).filter((t) => t.startsWith("Add "))')
    const shown = await waitFor(tiles, (found) => found.length > 0 && found.every((tile) => tile.includes(name)), `only ${name} in the grid`, 10_000)
    expect(shown.length).toBeGreaterThan(0)
    await session.click(`(//div[@aria-label="Categories"]/button)[1]`)
    await waitFor(tiles, (found) => found.some((tile) => !tile.includes(name)), 'every category again', 10_000)
  })
})

describe('an outage of the business service', () => {
  it('sells into the device while the service is down and uploads each sale once when it is back', async () => {
    // Pending Sales seen once before the outage, with nothing waiting.
    await openPath(session, '/sales/sales/pending')
    await waitForText(session, 'No pending sales on this device')
    await waitFor(chip, (shown) => shown === 'Connected', 'the hub connected')
    await service.halt()
    const first = await sell('Golden Rice 250g #1')
    const second = await sell('Golden Beans 250g #2')
    expect(first).not.toBe(second)
    const kept = await storedSales()
    expect(kept.map((sale) => sale.id).sort()).toEqual([first, second].sort())

    // Opened again, it lists them at once, not at its next reading 30 s on.
    await openPath(session, '/sales/sales/pending')
    await waitFor(() => bodyText(session), (shown) => shown.includes(first) && shown.includes(second), 'the waiting sales at once', 5_000)
    expect(await bodyText(session)).not.toContain('No pending sales on this device')
    await session.setWindowSize(1280, 800)
    await writeFile(join(await screenshotFolder('desktop'), 'pending-sales-offline.png'), await session.screenshot())

    // A long outage: the hub's own reconnection gives up, and a press of
    // Retry while the service is still down fails too.
    await waitFor(chip, (shown) => shown === 'Retry', 'the chip offering a retry', 90_000)
    await session.execute('document.querySelector("button.connection-chip").click()')
    await new Promise((resolve) => setTimeout(resolve, 3_000))
    expect(await chip()).not.toBe('Connected')

    await service.resume()
    const answering = negotiations()
    // Without a press the hub is back within 30 s of the service answering.
    await waitFor(chip, (shown) => shown === 'Connected', 'the hub connected again', 30_000)
    expect(negotiations()).toBeGreaterThan(answering)
    await waitFor(storedSales, (left) => left.length === 0, 'both sales uploaded', UploadWaitMs)
    for (const sale of kept) {
      expect(heldSales(sale.requestPayload.uniqueReference)).toHaveLength(1)
      expect(uploadsOf(sale.requestPayload.uniqueReference)).toHaveLength(1)
    }
    await waitForText(session, 'No pending sales on this device')
  }, UploadWaitMs + 300_000)
})
