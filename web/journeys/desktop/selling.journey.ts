import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { execFile } from 'node:child_process'
import { writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import type { FakeService } from '../fakeService/fakeService.ts'
import type { CupsServer } from '../support/cupsServer.ts'
import { press, waitForText } from './pageActions.ts'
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
})
