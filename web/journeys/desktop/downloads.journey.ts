import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { createServer, type Server } from 'node:http'
import type { AddressInfo } from 'node:net'
import { readdir, readFile } from 'node:fs/promises'
import { join } from 'node:path'
import { openPath } from './printerProfile.ts'
import { nextOfficeJob, startPrintingProgram, stopPrintingProgram, type PrintingProgram } from './printingProgram.ts'
import { waitForText } from './pageActions.ts'
import { waitFor, type Session } from './webDriver.ts'

// Files the page makes, and the exports the service prepares, land in the
// user's download folder (no XDG download folder is set here, so ~/Downloads),
// and a report's print reaches the spooler ("Pages" takes PDF).
let program: PrintingProgram
let session: Session
let downloads: string
let fileServer: Server

const saved = async (): Promise<string[]> => (await readdir(downloads).catch(() => [])).sort()
// What has arrived, without a download still being written under its hidden temporary name.
const arrived = async (): Promise<string[]> => (await saved()).filter((name) => !name.startsWith('.'))

// Opens the report's "Export / Print" menu as a pointer would and picks an item.
async function exportMenu(item: string): Promise<void> {
  await waitFor(
    () =>
      session.execute<boolean>(
        `const trigger = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Export / Print')
         if (!trigger) return false
         trigger.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, button: 0, pointerType: 'mouse' }))
         return true`,
      ),
    Boolean,
    'the report menu',
  )
  await waitFor(
    () =>
      session.execute<boolean>(
        `const entry = [...document.querySelectorAll('[role="menuitem"]')].find((e) => e.textContent.trim() === arguments[0])
         if (entry) entry.click()
         return !!entry`,
        [item],
      ),
    Boolean,
    `the menu item "${item}"`,
  )
}

beforeAll(async () => {
  program = await startPrintingProgram(
    'quillmar-download-journey-',
    async (server) => {
      await server.addPdfQueue('Pages')
      await server.setDefault('Pages')
    },
    'admin',
  )
  session = program.session
  downloads = join(program.home, 'Downloads')
  // Answers every request with a file to save, as a file link of a web site would.
  fileServer = createServer((_request, response) => {
    response.writeHead(200, { 'Content-Type': 'application/zip', 'Content-Disposition': 'attachment; filename="export.zip"' })
    response.end(Buffer.from('PK\x05\x06' + '\0'.repeat(18), 'latin1'))
  })
  await new Promise<void>((resolve) => fileServer.listen(0, '127.0.0.1', resolve))
})

afterAll(async () => {
  await new Promise((resolve) => fileServer.close(resolve))
  await stopPrintingProgram(program)
})

describe('downloads and report prints in the program', () => {
  it('saves a report CSV under its name, the second as " (2)", and says where', async () => {
    await openPath(session, '/reporting/inventoryreport/stocksummary')
    await waitForText(session, 'Stock Summary')
    // Its rows, so both files are made of the same loaded report.
    await waitForText(session, 'Rice 50kg')
    await exportMenu('Export CSV')
    const [first] = await waitFor(arrived, (names) => names.length === 1, 'the first CSV')
    expect(first).toMatch(/^stock-summary-\d{4}-\d{2}-\d{2}-to-\d{4}-\d{2}-\d{2}\.csv$/)
    await waitForText(session, `Saved ${first} in Downloads`)
    const csv = await readFile(join(downloads, first), 'utf8')
    expect(csv.startsWith('\uFEFF"')).toBe(true)

    await exportMenu('Export CSV')
    const second = first.replace(/\.csv$/, ' (2).csv')
    expect(await waitFor(arrived, (names) => names.length === 2, 'the second CSV')).toEqual([second, first].sort())
    await waitForText(session, `Saved ${second} in Downloads`)
    expect(await readFile(join(downloads, second), 'utf8')).toBe(csv)
  })

  it('prints the report on the spooler instead of opening a window', async () => {
    const before = (await program.cups.jobs('Pages')).length
    await exportMenu('Print')
    // With no office printer set the program asks once which printer takes page-size documents.
    const pdf = await readFile(await nextOfficeJob(program, before, 'stock report'))
    expect(pdf.subarray(0, 5).toString()).toBe('%PDF-')
  })

  it("saves an export the service prepared under the service's name and says where", async () => {
    const before = await arrived()
    await openPath(session, '/reporting/inventoryreport/stocksummary/position')
    await waitForText(session, 'Product 1')
    await waitFor(
      () =>
        session.execute<boolean>(
          `const button = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Export all CSV')
           if (button) button.click()
           return !!button`,
        ),
      Boolean,
      'the export button',
    )
    await waitFor(arrived, (names) => names.includes('stock-position-export.csv'), 'the exported file', 60_000)
    await waitForText(session, 'Saved stock-position-export.csv in Downloads')
    expect(await readFile(join(downloads, 'stock-position-export.csv'), 'utf8')).toBe('"report"\n"stock-position"\n')
    expect((await arrived()).length).toBe(before.length + 1)
  })

  it('saves the API reference PDF and tells its page', async () => {
    await session.execute('window.location.href = "/docs/api-reference.html"')
    await waitFor(() => session.execute<boolean>('return !!document.getElementById("download-pdf")'), Boolean, 'the reference page')
    await session.execute('document.getElementById("download-pdf").click()')
    await waitFor(
      () => session.execute<string>('return document.getElementById("pdf-status").textContent'),
      (status) => status === 'Saved Quillmar-API-Reference.pdf in Downloads',
      'the saved PDF',
      60_000,
    )
    const pdf = await readFile(join(downloads, 'Quillmar-API-Reference.pdf'))
    expect(pdf.subarray(0, 5).toString()).toBe('%PDF-')
    // Nothing half-written is left beside the files.
    expect((await saved()).filter((name) => name.startsWith('.'))).toEqual([])
  })

  it('refuses a navigation to a file: the page stays and nothing is saved', async () => {
    const before = await saved()
    const { port } = fileServer.address() as AddressInfo
    await session.execute('window.location.href = arguments[0]', [`http://127.0.0.1:${String(port)}/export.zip`])
    await new Promise((resolve) => setTimeout(resolve, 2_000))
    expect(await session.execute<string>('return window.location.pathname')).toBe('/docs/api-reference.html')
    expect(await saved()).toEqual(before)
  })
})
