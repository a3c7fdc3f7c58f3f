import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest'
import { existsSync } from 'node:fs'
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { DemoManager } from '../fakeService/demoBusiness.ts'
import { startDemoService, type DemoService } from '../fakeService/demoService.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { setUpDemoDevice } from './demoSetUp.ts'
import { chooseFromMenu, clickWhere, fill, press, pressLabelled, setLabelled, waitForText } from './pageActions.ts'
import { openPath } from './printerProfile.ts'
import { addressService, programEnvironment } from './programHome.ts'
import { startDriver, startProgram, waitFor, type Driver, type Session } from './webDriver.ts'

// The manager's day at the demonstration business, through its own service and
// the real program: what he buys, counts, makes, sells, refunds, evacuates and
// sends to the second outlet shows where the business keeps it.
const Program = process.env.QUILLMAR_JOURNEY_PROGRAM ?? ''

let home: string
let demo: DemoService
let driver: Driver
let session: Session

async function picture(name: string): Promise<void> {
  await session.setWindowSize(1280, 800)
  await new Promise((resolve) => setTimeout(resolve, 400))
  await writeFile(join(await screenshotFolder('desktop'), `${name}.png`), await session.screenshot())
}

// A select's option whose text holds the choice, chosen as a user would; in the open dialog when there is one.
async function choose(label: string, choice: string): Promise<void> {
  const chosen = () =>
    session.execute<boolean>(
      `const scope = [...document.querySelectorAll('[role=dialog]')].at(-1) ?? document
       const select = [...scope.querySelectorAll('select')].find((s) => s.getClientRects().length > 0 && (s.getAttribute('aria-label') === arguments[0] || [...(s.labels ?? [])].some((l) => l.textContent.trim() === arguments[0]) || s.closest('label')?.querySelector('.kit-field__label')?.textContent.trim() === arguments[0]))
       const option = select && [...select.options].find((o) => o.textContent.includes(arguments[1]))
       if (!option) return false
       Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, option.value)
       select.dispatchEvent(new Event('change', { bubbles: true }))
       return true`,
      [label, choice],
    )
  await waitFor(chosen, Boolean, `"${choice}" in "${label}"`, 10_000)
}

// Store Stocks: the product's figure in the store (blank for none), once it reads as expected.
async function storeStock(product: string, store: string, quantity: string): Promise<void> {
  await openPath(session, '/operations/stocks/stocks')
  await waitForText(session, 'Store Stocks')
  await fill(session, 'Search description, code or tags...', product)
  const figure = () =>
    session.execute<string>(
      `const pair = [...document.querySelectorAll('.stock-pair')].find((p) => p.firstElementChild?.textContent.trim() === arguments[1] && p.closest('tr, [role=row]')?.textContent.includes(arguments[0]))
       return pair ? pair.lastElementChild.textContent.trim() : 'no figure among ' + document.querySelectorAll('.stock-pair').length`,
      [product, store],
    )
  await waitFor(figure, (shown) => shown === quantity, `${product} in ${store} at "${quantity}"`).catch(async (error: unknown) => {
    throw new Error(`${(error as Error).message}; it read "${await figure()}"`)
  })
}

// The figure a page's statistic shows under its label.
const statistic = (label: string): Promise<string> =>
  session.execute<string>(
    `const term = [...document.querySelectorAll('dt, .kit-stat__label, [class*=stat] span')].find((e) => e.textContent.trim() === arguments[0])
     return term?.parentElement?.textContent.replace(arguments[0], '').trim() ?? ''`,
    [label],
  )

// The open dialog's close button.
const closeDialog = (): Promise<boolean> =>
  waitFor(() => session.execute<boolean>('const b = [...document.querySelectorAll("[role=dialog] button[aria-label]")].find((e) => e.getAttribute("aria-label").startsWith("Close")); if (b) b.click(); return !!b'), Boolean, 'the close button of the dialog', 10_000)

async function signIn(): Promise<void> {
  await fill(session, 'Enter your username', DemoManager.username)
  await fill(session, 'Enter your password', DemoManager.password)
  await press(session, 'Sign In')
  await waitFor(() => session.execute<number>('return document.querySelectorAll("nav").length'), (count) => count > 0, 'the shell')
}

const today = (): string => {
  const now = new Date()
  const pad = (value: number) => String(value).padStart(2, '0')
  return `${String(now.getFullYear())}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`
}

const Rice = 'Golden Rice 250g #1'
const Beans = 'Golden Beans 250g #2'
const Sugar = 'Golden Sugar 250g #3'
const Milk = 'Golden Milk 250g #4'
const Bread = 'Golden Bread 250g #5'
const Flour = 'Golden Flour 250g #13'

beforeAll(async () => {
  if (!existsSync(Program)) throw new Error(`the journey program is missing: "${Program}"`)
  home = await mkdtemp(join(tmpdir(), 'quillmar-managers-day-'))
  demo = await startDemoService(['quillmar-app://localhost'], 0, null)
  await addressService(home, demo.service.origin)
  driver = await startDriver(programEnvironment(home))
  session = await startProgram(driver, Program)
  await setUpDemoDevice(session)
  await signIn()
})

// A failed step leaves a picture of where it stopped.
afterEach(async ({ task }) => {
  if (task.result?.state === 'fail') await picture(`managers-day-failed-${task.name.slice(0, 24).replace(/\W+/g, '-')}`)
})

afterAll(async () => {
  await session.close()
  await driver.stop()
  await demo.stop()
  await rm(home, { recursive: true, force: true })
})

describe("the manager's day at the demonstration business", () => {
  it('posts a purchase of 3 items: its detail lists them and Store Stocks shows the new quantities', async () => {
    await openPath(session, '/operations/stocks/posting/new')
    await waitForText(session, 'Stock Purchase')
    await choose('Supplier', 'Acme Ltd')
    await setLabelled(session, 'Supply Date', `${today()}T09:00`)
    await choose('Receiving Store', 'Main Store')
    await press(session, 'Continue')
    for (const [product, quantity, cost] of [[Rice, '10', '70'], [Beans, '4', '90'], [Sugar, '6', '120']]) {
      await pressLabelled(session, `Select ${product}`)
      await waitForText(session, `Add: ${product}`)
      await setLabelled(session, 'Quantity', quantity)
      await setLabelled(session, 'New Cost (Unit Cost)', cost)
      await press(session, 'Add Item')
    }
    await picture('managers-day-purchase-items')
    await press(session, 'Proceed')
    await clickWhere(session, 'label', 'Enter Payment', 'the payment now')
    await press(session, 'Set to full amount')
    await press(session, 'Post Purchase')
    await waitForText(session, 'Purchase Posted')
    await press(session, 'View Purchase')
    for (const product of [Rice, Beans, Sugar]) await waitForText(session, product)
    await picture('managers-day-purchase-detail')
    // Rice, beans and sugar held 2, 3 and 4 in the Main Store.
    await storeStock(Rice, 'Main Store', '12')
    await storeStock(Beans, 'Main Store', '7')
    await storeStock(Sugar, 'Main Store', '10')
    await picture('managers-day-store-stocks-purchase')
  })

  it("finalises a count of the Main Store: the counted figure is Store Stocks' figure", async () => {
    await openPath(session, '/operations/stocks/countstocks')
    await press(session, 'New session')
    await setLabelled(session, 'Description', 'Shelf count')
    await choose('Store', 'Main Store')
    await press(session, 'Start session')
    await clickWhere(session, 'button.count-product', Rice, 'the rice on the sheet')
    await setLabelled(session, 'Physical quantity', '9')
    await press(session, 'Save count')
    await waitForText(session, 'Total counted: 9')
    await closeDialog()
    await press(session, 'Finalise stock count')
    await choose('Final adjustment reason', 'General Stock Count')
    await press(session, 'Finalise and post')
    await waitForText(session, 'View audit')
    await storeStock(Rice, 'Main Store', '9')
  })

  it("makes bread from the demo's formula: its stock rises in the Main Store and its flour and sugar fall", async () => {
    await openPath(session, '/operations/productions/productions')
    await press(session, 'New batch')
    await choose('Formula', Bread)
    await setLabelled(session, 'Planned output', '8')
    await press(session, 'Create batch')
    await waitForText(session, 'Production batch created.')
    await pressLabelled(session, 'Start PRD-0001')
    await press(session, 'Start production')
    await waitForText(session, 'Production started.')
    await pressLabelled(session, 'Finalise PRD-0001')
    await press(session, 'Finalise production')
    await waitForText(session, 'Production finalized.')
    await picture('managers-day-production')
    // 8 loaves need 4 of flour and 2 of sugar; the Main Store held no bread, 14 flour and 10 sugar.
    await storeStock(Bread, 'Main Store', '8')
    await storeStock(Flour, 'Main Store', '10')
    await storeStock(Sugar, 'Main Store', '8')
  })

  it('sells for cash, refunds a line in cash and evacuates: the expected cash is what is left', async () => {
    await openPath(session, '/sales/sales/index')
    await clickWhere(session, '[role=radio]', 'Main Store', 'the store')
    await press(session, 'Confirm Selection')
    await clickWhere(session, 'button', Rice, 'the rice')
    await clickWhere(session, 'button', Rice, 'the rice again')
    await clickWhere(session, 'button', 'Checkout ·', 'the checkout')
    await press(session, 'Cash')
    await press(session, '₦500.00')
    await press(session, 'Submit')
    await press(session, 'Complete Sale')
    await waitForText(session, 'Sale Completed!')
    await press(session, 'New Sale')
    const [sale] = demo.service.sales.book.sales
    expect(sale.request).toMatchObject({ payments: [{ type: 0 }] })

    await openPath(session, '/sales/sales/refund')
    await press(session, 'New Refund')
    await setLabelled(session, 'Receipt number', sale.receiptNo)
    await press(session, 'Look Up')
    await pressLabelled(session, `More of ${Rice}`)
    await press(session, 'Issue Refund')
    await waitForText(session, 'Refund recorded successfully')
    await press(session, 'Done')
    await clickWhere(session, 'tbody tr', sale.receiptNo, 'the refund in the list')
    await press(session, 'Authorize Refund')
    await press(session, 'Confirm Payment')
    await waitForText(session, 'Refund payment processed successfully')
    await press(session, 'Done')

    // Two rice at 137 sold, one refunded in cash, 100 evacuated.
    await openPath(session, '/operations/cashcontrol/evacuate')
    await waitFor(() => statistic('Expected Cash'), (shown) => shown === '₦137.00', 'the expected cash after the refund')
    await clickWhere(session, 'button.cashier-card__head', 'Demo Manager', "the manager's cash")
    await press(session, 'Evacuate Cash')
    await setLabelled(session, 'Amount collected', '100')
    await press(session, 'Evacuate')
    await waitFor(() => statistic('Evacuated'), (shown) => shown === '₦100.00', 'the evacuated cash')
    await picture('managers-day-cash')
  })

  it("shows the day's sale on the dashboard: one transaction, two units of one product", async () => {
    await openPath(session, '/')
    const figure = (title: string) =>
      session.execute<string>('return [...document.querySelectorAll(".figure-card")].find((card) => card.querySelector("h3")?.textContent === arguments[0])?.querySelector(".figure-card__value")?.textContent ?? ""', [title])
    await waitFor(() => figure("Today's Transactions"), (shown) => shown === '1', "today's transactions")
    expect([await figure('Products Sold Today'), await figure('Units Sold Today')]).toEqual(['1', '2'])
    await picture('managers-day-dashboard')
  })

  it("lists the day's sale in the sales report and the day's purchase among the stock purchases", async () => {
    await openPath(session, '/reporting/salesreport/allsales')
    await waitForText(session, 'Summary (1)')
    await picture('managers-day-sales-report')
    await openPath(session, '/operations/stocks/posting')
    await waitForText(session, 'PU-0100')
    await picture('managers-day-stock-purchases')
  })

  it("books an expense and pays a payroll: both show in their reports, and the expense on the dashboard", async () => {
    await openPath(session, '/operations/expenses/manage')
    await waitForText(session, 'New Expense')
    await chooseFromMenu(session, 'New Expense', 'General Expense')
    await choose('Expense Account', 'Fuel and power')
    await choose('Outlet', 'Demo Outlet')
    await choose('Payment Account', 'Cash')
    await setLabelled(session, 'Remarks', 'Generator diesel')
    await choose('Category of line 1', 'Diesel')
    await setLabelled(session, 'Cost of line 1', '2500')
    await setLabelled(session, 'Quantity of line 1', '2')
    await picture('managers-day-expense')
    await press(session, 'Post Expense')
    await waitFor(() => session.execute<number>('return document.querySelectorAll("[role=dialog]").length'), (open) => open === 0, 'the expense form closed')

    await openPath(session, '/operations/payroll')
    await press(session, 'Generate payroll')
    await setLabelled(session, 'Month', today().slice(0, 7))
    await clickWhere(session, '[role=dialog] button', 'Preview', 'the preview')
    await clickWhere(session, '[role=dialog] button', 'Generate payroll', 'the generation')
    await waitForText(session, 'Payroll details ·')
    await press(session, 'Approve')
    await clickWhere(session, '[role=alertdialog] button', 'Approve', 'the approval')
    await press(session, 'Record payment')
    await choose('Pay Harbour Bank from', 'Harbour Bank')
    await choose('Pay Marina Trust from', 'Cash')
    await press(session, 'Complete payroll')
    await waitFor(() => session.execute<number>('return document.querySelectorAll("[role=dialog]").length'), (open) => open === 0, 'the payment recorded')
    await waitForText(session, 'Completed')
    await picture('managers-day-payroll')

    await openPath(session, '/reporting/transactionsreport/expenses')
    await clickWhere(session, '[role=tab]', 'Details (1)', "the expense report's details")
    await waitForText(session, 'Generator diesel')
    await picture('managers-day-expenses-report')
    await openPath(session, '/reporting/accounts/payroll?kind=payroll')
    await waitForText(session, 'Demo Storekeeper')
    await picture('managers-day-payroll-report')
    await openPath(session, '/')
    const figure = (title: string) =>
      session.execute<string>('return [...document.querySelectorAll(".figure-card")].find((card) => card.querySelector("h3")?.textContent === arguments[0])?.querySelector(".figure-card__value")?.textContent ?? ""', [title])
    await waitFor(() => figure("Today's Expenses"), (shown) => shown === '1', "today's expenses")
    await picture('managers-day-dashboard-expense')
  })

  it('sends a transfer to Harbour Road: it leaves the Main Store and is not yet in the Harbour Road Shop', async () => {
    await openPath(session, '/operations/stocks/outlettransfer/new')
    await choose('Source Store', 'Main Store')
    await press(session, 'Continue')
    await pressLabelled(session, `Select ${Milk}`)
    await setLabelled(session, 'Quantity to Harbour Road Shop', '3')
    await press(session, 'Add Item')
    await press(session, 'Continue')
    await press(session, 'Post Transfer')
    await waitForText(session, 'Back to Stock Transfers')
    // The milk held 5 in the Main Store.
    await storeStock(Milk, 'Main Store', '2')
    await storeStock(Milk, 'Harbour Road Shop', '')
  })

  it('receives the transfer at Harbour Road once the device has been set up there afresh', async () => {
    // Five presses on the logo start set-up afresh; the device is then Harbour Road's.
    for (let count = 0; count < 5; count += 1) await clickWhere(session, 'a.sidebar-logo', '', 'the logo')
    await press(session, 'Restart set-up')
    await setUpDemoDevice(session, 'Harbour Road')
    await signIn()
    await openPath(session, '/operations/sales/receivestocks')
    const [sent] = demo.service.screens.transfers.movements
    await waitForText(session, sent.movementNo)
    await picture('managers-day-receive-stocks')
    await clickWhere(session, 'a', sent.movementNo, 'the transfer sent')
    await press(session, 'Receive Transfer')
    await waitFor(() => Promise.resolve(sent.statusId), (status) => status !== 0, 'the transfer received')
    await picture('managers-day-transfer-received')
    await storeStock(Milk, 'Harbour Road Shop', '3')
    await picture('managers-day-store-stocks-harbour-road')
  })
})
