import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { existsSync } from 'node:fs'
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { addDemoBusiness, DemoBusinessId } from '../fakeService/demoBusiness.ts'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { fill, press, waitForText } from './pageActions.ts'
import { openPath } from './printerProfile.ts'
import { addressService, programEnvironment } from './programHome.ts'
import { startDriver, startProgram, waitFor, type Driver, type Session } from './webDriver.ts'

// What `scripts/start.sh --demo` gives a new user, through the real program:
// the demonstration business, its filled-in sign-in, a sale and its receipt.
const Program = process.env.QUILLMAR_JOURNEY_PROGRAM ?? ''

let home: string
let service: FakeService
let driver: Driver
let session: Session

const valueOf = (placeholder: string): Promise<string> =>
  session.execute<string>('return [...document.querySelectorAll("input")].find((input) => input.placeholder === arguments[0])?.value ?? ""', [placeholder])

const clickWhere = (selector: string, text: string, what: string): Promise<boolean> =>
  waitFor(
    () => session.execute<boolean>('const b = [...document.querySelectorAll(arguments[0])].find((b) => b.textContent.includes(arguments[1]) && !b.disabled); if (b) b.click(); return !!b', [selector, text]),
    Boolean,
    what,
  )

async function picture(name: string): Promise<void> {
  await session.setWindowSize(1200, 820)
  await new Promise((resolve) => setTimeout(resolve, 300))
  await writeFile(join(await screenshotFolder('desktop'), `${name}.png`), await session.screenshot())
}

beforeAll(async () => {
  if (!existsSync(Program)) throw new Error(`the journey program is missing: "${Program}"`)
  home = await mkdtemp(join(tmpdir(), 'quillmar-demo-journey-'))
  service = await startFakeService(['quillmar-app://localhost'])
  addDemoBusiness(service)
  await addressService(home, service.origin)
  driver = await startDriver(programEnvironment(home))
  session = await startProgram(driver, Program)
})

afterAll(async () => {
  await session.close()
  await driver.stop()
  await service.stop()
  await rm(home, { recursive: true, force: true })
})

describe('the demonstration business', () => {
  it('signs in with the filled-in demonstration user, sells and shows the stored receipt', async () => {
    await waitForText(session, 'Welcome to Quillmar')
    await fill(session, 'Business ID', DemoBusinessId)
    await press(session, 'Continue')
    await waitForText(session, 'Sign in to Quillmar Demo Shop')
    await waitFor(() => valueOf('Enter your password'), (value) => value !== '', 'the filled-in sign-in')
    expect(await valueOf('Enter your username')).toBe('demo')
    await press(session, 'Sign In')
    await waitForText(session, 'Sales')
    await openPath(session, '/sales/sales/index')
    await clickWhere('[role=radio]', 'Main Store', 'the store')
    await press(session, 'Confirm Selection')
    await clickWhere('button', 'Golden Rice 250g #1', 'a product')
    await clickWhere('button', 'Golden Beans 250g #2', 'a second product')
    await picture('demo-sales-filled-cart')
    await clickWhere('button', 'Checkout ·', 'the checkout')
    await press(session, 'Cash')
    await press(session, '₦500.00')
    await press(session, 'Submit')
    await press(session, 'Complete Sale')
    await waitForText(session, 'Sale Completed!')
    await picture('demo-sale-completed')
    const [sale] = service.sales.book.sales
    await press(session, 'New Sale')
    await openPath(session, '/sales/receipts/reprint')
    await clickWhere('button', sale.receiptNo, 'the receipt in the list')
    await waitForText(session, `Receipt — ${sale.receiptNo}`)
    await waitFor(() => session.execute<boolean>('return !!document.querySelector("iframe[title=\\"Print output preview\\"]")'), Boolean, 'the receipt on screen')
    await picture('demo-receipt-on-screen')
  })
})
