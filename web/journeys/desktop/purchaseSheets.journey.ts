import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { execFile } from 'node:child_process'
import { promisify } from 'node:util'
import { chooseFromMenu, press, waitForText } from './pageActions.ts'
import { openPath } from './printerProfile.ts'
import { nextOfficeJob, startOfficePrintingProgram, stopPrintingProgram, type PrintingProgram } from './printingProgram.ts'
import { waitFor } from './webDriver.ts'

// A purchase's A4 sheet and its slip through the real program: each one job
// on the printer, read back from the PDF the spooler kept.
const run = promisify(execFile)
let program: PrintingProgram

beforeAll(async () => {
  program = await startOfficePrintingProgram('quillmar-purchase-sheets-journey-', 'purchaser')
})

afterAll(async () => {
  await stopPrintingProgram(program)
})

async function printed(before: number, name: string): Promise<string> {
  const file = await nextOfficeJob(program, before, name)
  // pdftotext spaces out large type: compare without white space.
  return (await run('pdftotext', ['-layout', file, '-'])).stdout.replace(/\s/g, '')
}

describe('a purchase printed from the desktop program', () => {
  it('prints the full purchase on A4 and the slip, one job each', async () => {
    const { session, cups } = program
    await openPath(session, '/operations/stocks/posting/detail/71')
    await waitForText(session, 'Remaining Balance')
    const before = (await cups.jobs('Pages')).length
    await chooseFromMenu(session, 'Print A4', 'Full purchase detail')
    const sheet = await printed(before, 'sheet')
    for (const expected of ['STOCKPOSTING-#PU-0071', 'ProductssupplyfromAcmeLtdon10-Dec-2026byAdaObi', 'Milk1L']) expect(sheet).toContain(expected)
    await waitFor(() => session.execute<boolean>('return [...document.querySelectorAll("button")].some((b) => b.textContent.trim() === "Print Slip" && !b.disabled)'), Boolean, 'Print Slip ready')
    await press(session, 'Print Slip')
    const slip = await printed(before + 1, 'slip')
    for (const expected of ['STOCKPOSTING-#PU-0071', 'PoweredbyQuillmar-']) expect(slip).toContain(expected)
    // With no office printer set the A4 sheet asked for one, and the slip, a receipt, did not.
    expect(program.officePrinterAsked).toBe(1)
  })

  it('prints the next A4 sheet on the printer chosen before, without asking', async () => {
    const { session, cups } = program
    const before = (await cups.jobs('Pages')).length
    await chooseFromMenu(session, 'Print A4', 'Full purchase detail')
    expect(await printed(before, 'sheet-again')).toContain('STOCKPOSTING-#PU-0071')
    expect(program.officePrinterAsked).toBe(1)
  })
})
