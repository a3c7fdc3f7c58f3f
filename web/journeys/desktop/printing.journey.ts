import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { execFile } from 'node:child_process'
import { readFile, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import jsQR from 'jsqr'
import type { CupsServer } from '../support/cupsServer.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { press, waitForText } from './pageActions.ts'
import { startPrintingProgram, stopPrintingProgram, type PrintingProgram } from './printingProgram.ts'
import { waitFor, type Session } from './webDriver.ts'
import { openPath, saveReceiptProfile as saveProfile } from './printerProfile.ts'

// Printing from the page through the real program onto a private CUPS server:
// "Till" takes raw ESC/POS bytes, "Pages" takes PDF.
const run = promisify(execFile)

let home: string
let cups: CupsServer
let program: PrintingProgram
let session: Session

const open = (path: string): Promise<void> => openPath(session, path)

const saveReceiptProfile = (fields: Record<string, string>): Promise<void> => saveProfile(session, fields)

async function reprint(receiptNo: string): Promise<void> {
  await open('/sales/receipts/reprint')
  await waitFor(
    () => session.execute<boolean>('const b = [...document.querySelectorAll("button")].find((b) => b.textContent.includes(arguments[0])); if (b) b.click(); return !!b', [receiptNo]),
    (clicked) => clicked,
    `the receipt ${receiptNo} in the list`,
  )
  await waitForText(session, `Receipt — ${receiptNo}`)
  await waitFor(() => session.execute<boolean>('return !!document.querySelector("iframe[title=\\"Print output preview\\"]")'), Boolean, 'the preview')
  await press(session, 'Print')
  await waitFor(() => session.execute<boolean>('return [...document.querySelectorAll("button")].some((b) => b.textContent.trim() === "Print" && !b.disabled)'), Boolean, 'the print to end')
}

const newJobs = async (queue: string, before: number, count: number): Promise<Buffer[]> =>
  (await waitFor(() => cups.jobs(queue), (jobs) => jobs.length >= before + count, `${String(count)} job(s) on ${queue}`, 60_000)).slice(before)

async function pdfText(pdf: Buffer): Promise<string> {
  const file = join(home, 'job.pdf')
  await writeFile(file, pdf)
  return (await run('pdftotext', ['-layout', file, '-'])).stdout
}

// The PDF's first page in grey pixels at 300 dots per inch.
async function pdfPixels(pdf: Buffer): Promise<{ file: string; width: number; height: number; rgba: Uint8ClampedArray }> {
  const file = join(home, 'page.pdf')
  await writeFile(file, pdf)
  await run('pdftoppm', ['-r', '300', '-gray', '-singlefile', file, join(home, 'page')])
  const pgm = await readFile(join(home, 'page.pgm'))
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(pgm.subarray(0, 40).toString('latin1'))
  if (!header) throw new Error('pdftoppm gave no PGM image')
  const [width, height] = [Number(header[1]), Number(header[2])]
  const grey = pgm.subarray(header[0].length)
  const rgba = new Uint8ClampedArray(width * height * 4)
  for (let index = 0; index < width * height; index += 1) rgba.set([grey[index], grey[index], grey[index], 255], index * 4)
  return { file: join(home, 'page.pgm'), width, height, rgba }
}

beforeAll(async () => {
  program = await startPrintingProgram(
    'quillmar-print-journey-',
    async (server) => {
      await server.addRawQueue('Till')
      await server.addPdfQueue('Pages')
      await server.setDefault('Pages')
    },
    'admin',
  )
  ;({ home, cups, session } = program)
})

afterAll(async () => {
  await stopPrintingProgram(program)
})

describe('printing from the page in the desktop program', () => {
  it('lists the spooler\'s printers in the Printers section of the settings page', async () => {
    await open('/settings')
    await waitForText(session, 'Profile Information')
    await press(session, 'Printers')
    await waitForText(session, 'printers detected')
    const listed = await session.execute<string[]>(
      'return [...new Set([...document.querySelectorAll(".settings-content select option")].map((option) => option.textContent.trim()))]',
    )
    expect(listed).toEqual(expect.arrayContaining([expect.stringContaining('Pages'), expect.stringContaining('Till')]))
    expect(await session.execute<boolean>('return !!document.querySelector("nav[aria-label=\\"Settings sections\\"]")')).toBe(true)
    await writeFile(join(await screenshotFolder('desktop'), 'settings-printers.png'), await session.screenshot())
  })

  it('prints a test page from the printer panel and certifies the configuration', async () => {
    await saveReceiptProfile({ printerName: 'Pages', printProvider: 'webview2' })
    await press(session, 'Tests')
    await waitForText(session, 'test accepted in')
    const [page] = await newJobs('Pages', 0, 1)
    expect(page.subarray(0, 5).toString()).toBe('%PDF-')
    expect(await pdfText(page)).toContain('Quillmar print calibration')
    await session.execute('document.querySelectorAll("details.printer-card input[type=checkbox]").forEach((box) => box.click())')
    await press(session, 'Certify this configuration')
    await waitForText(session, 'Receipt printer is certified for this device configuration.')
  })

  it.each([
    ['webview2', 'Pages'],
    ['windows-gdi', 'Pages'],
    ['escpos', 'Till'],
  ])('prints a receipt with the %s provider onto %s', async (provider, queue) => {
    const before = (await cups.jobs(queue)).length
    await saveReceiptProfile({ printerName: queue, printProvider: provider })
    await reprint('R-1001')
    const [job] = await newJobs(queue, before, 1)
    if (queue === 'Till') expect(job.subarray(0, 2)).toEqual(Buffer.from([0x1b, 0x40]))
    else expect(job.subarray(0, 5).toString()).toBe('%PDF-')
  })

  it('prints three copies as three jobs in order', async () => {
    const before = (await cups.jobs('Pages')).length
    await saveReceiptProfile({ printerName: 'Pages', printProvider: 'webview2', copies: '3' })
    await reprint('R-1002')
    const jobs = await newJobs('Pages', before, 3)
    expect(jobs).toHaveLength(3)
    const texts = await Promise.all(jobs.map(pdfText))
    expect(texts.every((text) => text.includes('Sugar'))).toBe(true)
    // The host accepted them one after another under the copies' operation ids.
    const log = await readFile(join(home, 'local', 'Quillmar', 'logs', 'quillmar.jsonl'), 'utf8')
    const accepted = log
      .split('\n')
      .filter((line) => line.includes('"stage":"spooler-accepted"'))
      .map((line) => (JSON.parse(line) as { operationId: string }).operationId)
      .slice(-3)
    expect(accepted[0]).toMatch(/^print-/)
    expect(accepted).toEqual([accepted[0], `${accepted[0]}-copy-2`, `${accepted[0]}-copy-3`])
    await saveReceiptProfile({ copies: '1' })
  })

  it('prints a QR code that reads as the verification address and a staff barcode that reads as the staff number', async () => {
    const before = (await cups.jobs('Pages')).length
    await saveReceiptProfile({ printerName: 'Pages', printProvider: 'webview2' })
    await reprint('R-1001')
    const [pdf] = await newJobs('Pages', before, 1)
    const image = await pdfPixels(pdf)
    const qr = jsQR(image.rgba, image.width, image.height)
    expect(qr?.data).toBe('quillmar-app://localhost/verify-receipt?businessId=solo&reference=R-1001')
    const { stdout } = await run('zbarimg', ['--quiet', '--raw', '-Scode128.enable', image.file])
    expect(stdout.split('\n')).toContain('100200300400')
  })

  it('names a printer that is no longer installed with what to do', async () => {
    await cups.addRawQueue('Spare')
    await open('/settings/printers')
    await press(session, 'Refresh printers')
    await waitForText(session, 'Found 3 printers.')
    await saveReceiptProfile({ printerName: 'Spare', printProvider: 'escpos' })
    await cups.removeQueue('Spare')
    await press(session, 'Tests')
    await waitForText(session, 'Test print failed: The printer is not available. Check that it is switched on, connected and has paper, then try again.')
    await waitForText(session, 'printer-unavailable: Check printer power, connection, paper, and the print queue, then retry the original print action.')
  })

  // By hand: QUILLMAR_PRINT_BENCH=1. The page's render and dispatch of a
  // receipt up to the spooler's acceptance, beside print_silent given the same
  // document directly.
  it.runIf(process.env.QUILLMAR_PRINT_BENCH)('benchmark: a receipt printed by the page beside print_silent alone', async () => {
    await cups.addPdfQueue('Bench')
    await saveReceiptProfile({ printerName: 'Bench', printProvider: 'webview2', copies: '1' })
    await reprint('R-1002')
    const rounds = 5
    const page: number[] = []
    const bare: number[] = []
    for (let round = 0; round < rounds; round += 1) {
      page.push(
        await session.execute<number>(`return new Promise((resolve) => {
          const button = () => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Print')
          const started = performance.now()
          button().click()
          const poll = () => (button() && !button().disabled && performance.now() - started > 50 ? resolve(performance.now() - started) : setTimeout(poll, 5))
          setTimeout(poll, 5)
        })`),
      )
      bare.push(
        await session.execute<number>(`const html = document.querySelector('iframe[title="Print output preview"]').getAttribute('srcdoc')
          const started = performance.now()
          return window.__QUILLMAR_INTERNALS__.invoke('print_silent', {
            html, operationId: 'bench-' + arguments[0], printerName: 'Bench', copies: 1, printProvider: 'webview2', purpose: 'receipt',
            dpi: 203, printableWidthMm: 72, escPosCut: true, escPosFeedLines: 4, renderStrategy: 'driver-form', orientation: 'portrait',
            measureVariableHeight: true, minimumHeightMm: 0,
          }).then(() => performance.now() - started)`, [round]),
      )
    }
    const median = (values: number[]): number => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]
    console.log(`receipt print: page ${median(page).toFixed(0)} ms, print_silent alone ${median(bare).toFixed(0)} ms, ratio ${(median(page) / median(bare)).toFixed(2)}`)
    await newJobs('Bench', 0, rounds * 2 + 1)
  })
})
