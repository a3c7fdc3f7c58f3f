import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { execFile } from 'node:child_process'
import { readdir } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { chooseFromMenu, press, pressLabelled, setLabelled, waitForText } from './pageActions.ts'
import { openPath } from './printerProfile.ts'
import { startPrintingProgram, stopPrintingProgram, type PrintingProgram } from './printingProgram.ts'
import { waitFor } from './webDriver.ts'

// A purchase order made in the real program and its PDF saved where the
// program saves downloads (no XDG download folder is set here, so
// ~/Downloads), then read back from there.
const run = promisify(execFile)
let program: PrintingProgram
let downloads: string

beforeAll(async () => {
  // Nothing is printed: the order's PDF is a file, not a print job.
  program = await startPrintingProgram('quillmar-purchase-order-pdf-journey-', () => Promise.resolve(), 'purchaser')
  downloads = join(program.home, 'Downloads')
})

afterAll(async () => {
  await stopPrintingProgram(program)
})

// What has arrived, without a download still being written under its hidden temporary name.
const arrived = async (): Promise<string[]> => (await readdir(downloads).catch(() => [])).filter((name) => !name.startsWith('.')).sort()

describe('a purchase order in the desktop program', () => {
  it('is created, and its PDF saved in Downloads with the order number and its line', async () => {
    const { session, service } = program
    await openPath(session, '/operations/stocks/posting')
    await waitForText(session, 'PO/2024 01')
    await chooseFromMenu(session, 'New', 'New purchase order')
    await setLabelled(session, 'Supplier', 'Bisi Foods')
    await setLabelled(session, 'Receiving store', 'Front Shop')
    await press(session, 'Continue')
    await pressLabelled(session, 'Select Milk 1L')
    await setLabelled(session, 'Quantity of Milk 1L', '24')
    await press(session, 'Create Purchase Order')
    await waitForText(session, 'Order Details')
    await waitForText(session, 'PO/2024 02')
    expect(service.screens.purchasing.orders.at(-1)).toMatchObject({ supplierId: 2, receivingStoreId: 2, items: [expect.objectContaining({ productId: 101, quantity: 24, agreedPrice: 900 })] })

    const before = await arrived()
    await press(session, 'Download PDF')
    const saved = await waitFor(arrived, (names) => names.length > before.length, 'the saved PDF', 60_000)
    expect(saved.filter((name) => !before.includes(name))).toEqual(['PO-2024-02.pdf'])
    await waitForText(session, 'Saved PO-2024-02.pdf in Downloads')
    const { stdout } = await run('pdftotext', [join(downloads, 'PO-2024-02.pdf'), '-'])
    const lines = stdout.split('\n').filter((line) => line.trim() !== '')
    expect(lines.slice(0, 4)).toEqual(['Purchase Order', 'PO/2024 02', 'Supplier: Bisi Foods', 'Receiving store: Front Shop'])
    expect(lines).toContain('1. Milk 1L (MLK1)')
    expect(lines).toContain('24 pc × 900.00 = 21,600.00')
  })
})
