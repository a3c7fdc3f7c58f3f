import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { execFile } from 'node:child_process'
import { existsSync } from 'node:fs'
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { addDemoBusiness } from '../fakeService/demoBusiness.ts'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { startCupsServer, type CupsServer } from '../support/cupsServer.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { clickWhere, press, waitForText } from './pageActions.ts'
import { setUpDemoDevice } from './demoSetUp.ts'
import { openPath } from './printerProfile.ts'
import { addressService, programEnvironment } from './programHome.ts'
import { startDriver, startProgram, waitFor, type Driver, type Session } from './webDriver.ts'

// What `scripts/start.sh --demo` gives a new user, through the real program:
// the demonstration business, its filled-in sign-in, the till found in the
// menu, a cash sale with change, and its receipt printed as a PDF file by a
// print server of the demo's own (a receipt queue, the default, and a page queue).
const Program = process.env.QUILLMAR_JOURNEY_PROGRAM ?? ''
const run = promisify(execFile)

let home: string
let cups: CupsServer
let service: FakeService
let driver: Driver
let session: Session

const valueOf = (placeholder: string): Promise<string> =>
  session.execute<string>('return [...document.querySelectorAll("input")].find((input) => input.placeholder === arguments[0])?.value ?? ""', [placeholder])

async function picture(name: string): Promise<void> {
  await session.setWindowSize(1200, 820)
  await new Promise((resolve) => setTimeout(resolve, 300))
  await writeFile(join(await screenshotFolder('desktop'), `${name}.png`), await session.screenshot())
}

beforeAll(async () => {
  if (!existsSync(Program)) throw new Error(`the journey program is missing: "${Program}"`)
  home = await mkdtemp(join(tmpdir(), 'quillmar-demo-journey-'))
  cups = await startCupsServer({ extension: 'pdf' })
  await cups.addPdfQueue('Receipts', 'receipt')
  await cups.addPdfQueue('Pages', 'a4')
  await cups.setDefault('Receipts')
  service = await startFakeService(['quillmar-app://localhost'])
  addDemoBusiness(service)
  await addressService(home, service.origin)
  driver = await startDriver(programEnvironment(home, cups.env))
  session = await startProgram(driver, Program)
})

afterAll(async () => {
  await session.close()
  await driver.stop()
  await service.stop()
  await cups.stop()
  await rm(home, { recursive: true, force: true })
})

describe('the demonstration business', () => {
  it('signs in with the filled-in cashier, finds the till in the menu, sells with change and prints the receipt as a PDF', async () => {
    await setUpDemoDevice(session)
    await waitFor(() => valueOf('Enter your password'), (value) => value !== '', 'the filled-in sign-in')
    expect(await valueOf('Enter your username')).toBe('demo')
    await press(session, 'Sign In')
    await clickWhere(session, 'a, button', 'Sales', 'the Sales section')
    await clickWhere(session, 'a, button', 'Point of Sale', 'the till in the menu')
    await clickWhere(session, '[role=radio]', 'Main Store', 'the store')
    await press(session, 'Confirm Selection')
    await clickWhere(session, 'button', 'Golden Rice 250g #1', 'a product')
    await clickWhere(session, 'button', 'Golden Beans 250g #2', 'a second product')
    await picture('demo-sales-filled-cart')
    await clickWhere(session, 'button', 'Checkout ·', 'the checkout')
    await press(session, 'Cash')
    await press(session, '₦500.00')
    await press(session, 'Submit')
    await press(session, 'Complete Sale')
    await waitForText(session, 'Sale Completed!')
    await waitForText(session, 'Receipt printed.')
    await picture('demo-sale-completed')
    const [sale] = service.sales.book.sales
    const [receipt] = await cups.jobs('Receipts')
    const file = join(home, 'receipt.pdf')
    await writeFile(file, receipt)
    // pdftotext spaces out the receipt's large type.
    expect((await run('pdftotext', ['-layout', file, '-'])).stdout.replace(/\s/g, '')).toContain(sale.receiptNo)
    await press(session, 'New Sale')
    await openPath(session, '/sales/receipts/reprint')
    await clickWhere(session, 'button', sale.receiptNo, 'the receipt in the list')
    await waitForText(session, `Receipt — ${sale.receiptNo}`)
    await waitFor(() => session.execute<boolean>('return !!document.querySelector("iframe[title=\\"Print output preview\\"]")'), Boolean, 'the receipt on screen')
    await picture('demo-receipt-on-screen')
  })
})
