import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { execFile } from 'node:child_process'
import { writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import type { FakeService } from '../fakeService/fakeService.ts'
import type { CupsServer } from '../support/cupsServer.ts'
import { fill, press, waitForText } from './pageActions.ts'
import { openPath, saveReceiptProfile } from './printerProfile.ts'
import { startPrintingProgram, stopPrintingProgram, type PrintingProgram } from './printingProgram.ts'
import { waitFor, type Session } from './webDriver.ts'

// A sale at the till of the real program, its receipt printed on its own
// onto a private CUPS server ("Pages" takes PDF).
const run = promisify(execFile)

let program: PrintingProgram
let home: string
let cups: CupsServer
let service: FakeService
let session: Session

const clickButton = (text: string): Promise<boolean> =>
  session.execute<boolean>(
    `const button = [...document.querySelectorAll('button')].find((b) => b.textContent.trim().startsWith(arguments[0]) && !b.disabled)
     if (button) button.click()
     return !!button`,
    [text],
  )

// A product tile's add button: its text is "Add", the product's name, then its code and price.
const FindTile = "const tile = [...document.querySelectorAll('button')].find((b) => b.textContent.startsWith('Add ' + arguments[0] + ' '))"

async function sell(product: string, cash: string): Promise<string> {
  await openPath(session, '/sales/sales/index')
  await waitFor(() => session.execute<boolean>(`${FindTile}; return !!tile`, [product]), Boolean, product)
  await session.execute(`${FindTile}; tile.click()`, [product])
  await waitFor(() => clickButton('Checkout ·'), Boolean, 'the checkout button')
  await press(session, 'Cash')
  await press(session, cash)
  await press(session, 'Submit')
  await press(session, 'Complete Sale')
  await waitForText(session, 'Sale Completed!')
  return session.execute<string>('return document.querySelector("[data-testid=receipt-number]").textContent')
}

async function newSale(): Promise<void> {
  await press(session, 'New Sale')
}

// Each print's text once it is on the spooler, without its white space (pdftotext spaces out large type).
async function nextPrint(before: number): Promise<string> {
  const jobs = await waitFor(() => cups.jobs('Pages'), (found) => found.length > before, 'the print on the spooler', 60_000)
  return (await pdfText(jobs[before])).replace(/\s/g, '')
}

// Reprints a receipt as the menu's Reprint Receipt does, and gives the printed text.
async function reprint(receiptNo: string): Promise<string> {
  const before = (await cups.jobs('Pages')).length
  await openPath(session, '/sales/receipts/reprint')
  // The dialog arrives with its area.
  await waitFor(() => fill(session, 'Search by receipt no. or customer...', receiptNo).then(() => true), Boolean, 'the receipt search')
  await press(session, 'Search')
  await waitFor(
    () => session.execute<boolean>('const b = [...document.querySelectorAll(".receipt-list button")].find((b) => b.textContent.includes(arguments[0])); if (b) b.click(); return !!b', [receiptNo]),
    Boolean,
    `the receipt ${receiptNo} in the list`,
  )
  await waitForText(session, `Receipt — ${receiptNo}`)
  await press(session, 'Print')
  const printed = await nextPrint(before)
  await press(session, 'Close')
  return printed
}

const storedSales = (): Promise<{ requestPayload: { uniqueReference: string; offlineCapturedAt: string } }[]> =>
  session.execute('return window.quillmarJourney.storedSales()')

const pdfText = async (pdf: Buffer): Promise<string> => {
  const file = join(home, 'receipt.pdf')
  await writeFile(file, pdf)
  return (await run('pdftotext', ['-layout', file, '-'])).stdout
}

beforeAll(async () => {
  program = await startPrintingProgram(
    'quillmar-selling-journey-',
    async (queues) => {
      await queues.addPdfQueue('Pages')
      await queues.setDefault('Pages')
    },
    'admin',
    (fake) => {
      fake.screens.settingsDocument.config = { ...fake.screens.settingsDocument.config, showProductImages: false }
    },
  )
  ;({ home, cups, service, session } = program)
  // The till's store, chosen once.
  await openPath(session, '/sales/sales/index')
  await waitForText(session, 'Select Store')
  await waitFor(
    () => session.execute<boolean>('const b = [...document.querySelectorAll("[role=radio]")].find((b) => b.textContent.includes("Main Store")); if (b) b.click(); return !!b'),
    Boolean,
    'the store Main Store',
  )
  await press(session, 'Confirm Selection')
})

afterAll(() => stopPrintingProgram(program))

describe('selling in the desktop program', () => {
  it('prints the committed receipt of a sale on its own', async () => {
    await saveReceiptProfile(session, { printerName: 'Pages', printProvider: 'webview2' })
    const before = (await cups.jobs('Pages')).length
    const receiptNo = await sell('Golden Rice 250g #1', '₦200.00')
    expect(receiptNo).toBe(service.sales.book.sales[0].receiptNo)
    const jobs = await waitFor(() => cups.jobs('Pages'), (found) => found.length > before, 'the receipt on the spooler', 60_000)
    // pdftotext spaces out the receipt's large type.
    expect((await pdfText(jobs[before])).replace(/\s/g, '')).toContain(receiptNo)
    await waitForText(session, 'Receipt printed.')
    await newSale()
  })

  it('shows in the completion dialog that the receipt did not print, with what to do', async () => {
    await cups.addRawQueue('Spare')
    await openPath(session, '/settings/printers')
    await press(session, 'Refresh printers')
    await saveReceiptProfile(session, { printerName: 'Spare', printProvider: 'escpos' })
    await cups.removeQueue('Spare')
    await sell('Golden Beans 250g #2', '₦200.00')
    await waitForText(session, 'Receipt not printed')
    await waitForText(session, 'The printer is not available. Check that it is switched on, connected and has paper, then try again.')
    await waitForText(session, 'What to do:')
    expect(service.sales.book.sales).toHaveLength(2)
    await newSale()
  })

  it('reprints a cash sale with the change it gave', async () => {
    await openPath(session, '/settings/printers')
    await press(session, 'Refresh printers')
    await saveReceiptProfile(session, { printerName: 'Pages', printProvider: 'webview2' })
    const before = (await cups.jobs('Pages')).length
    const receiptNo = await sell('Golden Rice 250g #1', '₦500.00')
    const change = /Change:(₦[\d,.]+)/.exec(await nextPrint(before))?.[1]
    expect(change).toBeDefined()
    await newSale()
    // The copy's "DUPLICATE COPY" runs across the change row in the PDF's text.
    const copy = await reprint(receiptNo)
    expect(copy).toContain('Change:')
    expect(copy).toContain(String(change))
  })

  it('reprints an offline sale uploaded later with the time it was made', async () => {
    await saveReceiptProfile(session, { printerName: 'Pages', printProvider: 'webview2' })
    await service.halt()
    const before = (await cups.jobs('Pages')).length
    await sell('Golden Beans 250g #2', '₦500.00')
    await waitForText(session, 'Offline Sale')
    await nextPrint(before)
    const [kept] = await storedSales()
    await newSale()
    // The upload comes some seconds later than the sale.
    await new Promise((resolve) => setTimeout(resolve, 5_000))
    await service.resume()
    await waitFor(storedSales, (left) => left.length === 0, 'the sale uploaded', 120_000)
    const held = service.sales.book.sales.find((sale) => sale.uniqueReference === kept.requestPayload.uniqueReference)
    expect(held).toBeDefined()
    const made = new Intl.DateTimeFormat('en-US', { hour: '2-digit', minute: '2-digit', second: '2-digit', hour12: true }).format(new Date(kept.requestPayload.offlineCapturedAt))
    expect(await reprint(String(held?.receiptNo))).toContain(/\d\d:\d\d:\d\d/.exec(made)?.[0])
  }, 240_000)
})
