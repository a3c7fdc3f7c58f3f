import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { execFile } from 'node:child_process'
import { promisify } from 'node:util'
import { chooseFromMenu, press, pressLabelled, setLabelled, waitForText } from './pageActions.ts'
import { openPath } from './printerProfile.ts'
import { nextOfficeJob, startOfficePrintingProgram, stopPrintingProgram, type PrintingProgram } from './printingProgram.ts'

// A transfer to two stores posted and printed through the real program: one
// job on the printer whose PDF holds one page per destination.
const run = promisify(execFile)
let program: PrintingProgram

beforeAll(async () => {
  program = await startOfficePrintingProgram('quillmar-transfer-sheets-journey-', 'stockman')
})

afterAll(async () => {
  await stopPrintingProgram(program)
})

async function pageTexts(file: string): Promise<string[]> {
  const pages = Number(/Pages:\s+(\d+)/.exec((await run('pdfinfo', [file])).stdout)?.[1] ?? 0)
  const texts: string[] = []
  // pdftotext spaces out large type: compare without white space.
  for (let page = 1; page <= pages; page += 1) texts.push((await run('pdftotext', ['-layout', '-f', String(page), '-l', String(page), file, '-'])).stdout.replace(/\s/g, ''))
  return texts
}

describe('a transfer printed from the desktop program', () => {
  it('prints every destination in one A4 job, one page each', async () => {
    const { session, cups } = program
    await openPath(session, '/operations/stocks/storetransfer/new')
    await waitForText(session, 'Select the source store that stock will be transferred from.')
    await setLabelled(session, 'Source Store', 'Main Store')
    await press(session, 'Continue')
    await pressLabelled(session, 'Select Milk 1L')
    await setLabelled(session, 'Quantity to Front Shop', '3')
    await setLabelled(session, 'Quantity to Warehouse', '2')
    await press(session, 'Add Item')
    await waitForText(session, 'Front Shop 3 · Warehouse 2')
    await press(session, 'Continue')
    await waitForText(session, 'Confirm Transfer')
    await press(session, 'Post Transfers')
    await waitForText(session, 'Ref: TRF-0042, TRF-0043')

    const before = (await cups.jobs('Pages')).length
    await chooseFromMenu(session, 'Print A4', 'All stores')
    const file = await nextOfficeJob(program, before, 'transfer')
    const pages = await pageTexts(file)
    expect(pages).toHaveLength(2)
    const [front = '', warehouse = ''] = pages
    for (const expected of ['STOCKTRANSFER-TRF-0042', 'FromMainStoreToFrontShop', 'Milk1L', 'TotalUnits', 'PoweredbyQuillmar-']) expect(front).toContain(expected)
    for (const expected of ['STOCKTRANSFER-TRF-0043', 'FromMainStoreToWarehouse', 'Milk1L']) expect(warehouse).toContain(expected)
    expect(warehouse).not.toContain('FrontShop')
  })
})
