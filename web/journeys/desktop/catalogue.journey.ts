import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { execFile } from 'node:child_process'
import { writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { press, waitForText } from './pageActions.ts'
import { setProfileField, startPrintingProgram, stopPrintingProgram, type PrintingProgram } from './printingProgram.ts'
import { waitFor, type Session } from './webDriver.ts'

// Shelf labels printed from the products page through the real program onto
// the private spooler's label queue.
const run = promisify(execFile)

let program: PrintingProgram
let session: Session

async function open(path: string): Promise<void> {
  await session.execute('window.history.pushState({}, "", arguments[0]); window.dispatchEvent(new PopStateEvent("popstate"))', [path])
}

beforeAll(async () => {
  program = await startPrintingProgram(
    'quillmar-label-journey-',
    async (cups) => {
      await cups.addPdfQueue('Pages')
      await cups.addPdfQueue('Labels')
      await cups.setDefault('Pages')
    },
    'cataloguer',
  )
  session = program.session
})

afterAll(async () => {
  await stopPrintingProgram(program)
})

describe('labels in the desktop program', () => {
  it('prints shelf labels of a selected product to the label queue', async () => {
    await open('/settings/printers')
    await waitForText(session, 'printers detected')
    await session.execute('document.querySelectorAll("details.printer-card").forEach((card) => { card.open = true })')
    await setProfileField(session, 'label', 'printerName', 'Labels')
    await setProfileField(session, 'label', 'printProvider', 'webview2')
    await session.execute(
      `const card = document.getElementById('printer-label-printerName').closest('details')
       ;[...card.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Save').click()`,
    )
    await waitForText(session, 'Label / barcode printer saved.')

    await open('/administrative/products/products')
    await waitForText(session, 'Milk 1L')
    await session.execute('[...document.querySelectorAll("input[aria-label]")].find((input) => input.getAttribute("aria-label").replace(/[\\u2066-\\u2069]/g, "") === "Select Milk 1L").click()')
    await waitForText(session, '1 product selected')
    await session.execute('[...document.querySelectorAll("[role=toolbar] button")].find((b) => b.textContent.trim() === "Print Labels").click()')
    await waitForText(session, 'Print Labels — 1 product')
    await press(session, 'Print 1 label')
    await waitFor(() => session.execute<boolean>('return !document.body.innerText.includes("Print Labels — 1 product")'), Boolean, 'the dialog to close after printing', 60_000)

    const jobs = await waitFor(() => program.cups.jobs('Labels'), (found) => found.length >= 1, 'a job on the label queue', 60_000)
    expect(jobs[0].subarray(0, 5).toString()).toBe('%PDF-')
    const file = join(program.home, 'label.pdf')
    await writeFile(file, jobs[0])
    const { stdout } = await run('pdftotext', ['-layout', file, '-'])
    expect(stdout).toContain('MILK 1L')
    expect(stdout).toContain('MLK1')
    expect(await program.cups.jobs('Pages')).toHaveLength(0)
  })
})
