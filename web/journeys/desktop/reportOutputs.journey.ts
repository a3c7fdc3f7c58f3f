import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { readdir, readFile, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { screenshotFolder } from '../support/screenshots.ts'
import { bodyText, waitForText } from './pageActions.ts'
import { openPath } from './printerProfile.ts'
import { startPrintingProgram, stopPrintingProgram, type PrintingProgram } from './printingProgram.ts'
import { waitFor, type Session } from './webDriver.ts'

// What the report pages hand the program: the grouped details as files in
// Downloads, the sales-summary tester's word when the clipboard refuses, and
// the header's held-sales badge when the device's queue cannot be counted.
let program: PrintingProgram
let session: Session
let downloads: string

const arrived = async (): Promise<string[]> => (await readdir(downloads).catch(() => [])).filter((name) => !name.startsWith('.')).sort()
const today = (): string => {
  const now = new Date()
  return `${String(now.getFullYear())}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`
}

async function picture(name: string): Promise<void> {
  await new Promise((resolve) => setTimeout(resolve, 400))
  await writeFile(join(await screenshotFolder('desktop'), `${name}.png`), await session.screenshot())
}

const pressWhere = (selector: string, text: string, what: string): Promise<boolean> =>
  waitFor(
    () => session.execute<boolean>('const b = [...document.querySelectorAll(arguments[0])].find((b) => b.textContent.trim() === arguments[1] && !b.disabled); if (b) b.click(); return !!b', [selector, text]),
    Boolean,
    what,
  )

beforeAll(async () => {
  program = await startPrintingProgram('quillmar-report-outputs-journey-', () => Promise.resolve(), 'admin')
  session = program.session
  downloads = join(program.home, 'Downloads')
  await session.setWindowSize(1280, 800)
})

afterAll(async () => {
  await stopPrintingProgram(program)
})

describe('report outputs in the program', () => {
  it.each([
    { report: '/reporting/transactionsreport/summary', title: 'Transactions Report', file: 'transactions-grouped-details' },
    { report: '/reporting/salesreport/allsales', title: 'Sales Report', file: 'sales-grouped-details' },
  ])('saves the grouped details of $title as a file in Downloads', async ({ report, file }) => {
    await openPath(session, report)
    await pressWhere('[role=tab]', 'Details', 'the details tab')
    await pressWhere('button', 'Staff', 'the staff pill')
    const before = await arrived()
    await pressWhere('button', 'Export grouped CSV', 'the grouped export')
    const name = `${file}-${today()}.csv`
    await waitFor(arrived, (names) => names.includes(name), name)
    await waitForText(session, `Saved ${name} in Downloads`)
    expect((await arrived()).length).toBe(before.length + 1)
    const csv = await readFile(join(downloads, name), 'utf8')
    expect(csv.replace(/^\uFEFF/, '').split('\n')[0].startsWith('"Group",')).toBe(true)
    await picture(`${file}-saved`)
  })

  it('says in plain words when the tester\'s response cannot be copied', async () => {
    await openPath(session, '/settings/mcp-sales-test')
    await pressWhere('button', 'Call endpoint', 'the call')
    await waitForText(session, '"requestedAt"')
    // The program's own clipboard first; where it takes the text, a refusing one stands in.
    await pressWhere('button', 'Copy response', 'the copy')
    const first = await waitFor(() => bodyText(session), (text) => text.includes('Copied') || text.includes('could not be copied'), 'the copy to end')
    console.log(`the program's clipboard: ${first.includes('Copied') ? 'took the text' : 'refused'}`)
    if (!first.includes('could not be copied')) {
      await session.execute('Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText: () => Promise.reject(new DOMException("Write permission denied.", "NotAllowedError")) } })')
      await openPath(session, '/settings')
      await openPath(session, '/settings/mcp-sales-test')
      await pressWhere('button', 'Call endpoint', 'the call again')
      await waitForText(session, '"requestedAt"')
      await pressWhere('button', 'Copy response', 'the copy again')
    }
    await waitForText(session, 'The response could not be copied. Select it and copy it instead.')
    await picture('sales-summary-tester-copy-failed')
  })

  it('shows the held sales in the header when the queue cannot be counted', async () => {
    await openPath(session, '/')
    // Without a session nothing is uploaded, so the sale stays on the device.
    await session.execute(
      `localStorage.removeItem('quillmar_access_token')
       return window.quillmarJourney.queueSale({ items: [{ itemId: 1, quantity: 1 }], payments: [{ mode: 0, amount: 800 }], uniqueReference: 'journey-uncounted', offlineCapturedAt: new Date().toISOString() })`,
    )
    const tooltip = () => session.execute<string>('return document.querySelector(".offline-sales-badge")?.getAttribute("title") ?? ""')
    await waitFor(tooltip, (text) => text.includes('1 queued'), 'the counted badge')
    // The queue's counting opens a writing transaction; from now on the browser database refuses one.
    await session.execute(`const open = IDBDatabase.prototype.transaction
      IDBDatabase.prototype.transaction = function (stores, mode, ...rest) {
        if (mode === 'readwrite') throw new DOMException('The database is unavailable.', 'UnknownError')
        return open.call(this, stores, mode, ...rest)
      }
      window.dispatchEvent(new Event('focus'))`)
    expect(await waitFor(tooltip, (text) => !text.includes('queued'), 'the uncounted badge')).toBe('1 offline sale only on this device')
    await picture('header-held-sales-uncounted')
  })
})
