import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { existsSync } from 'node:fs'
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { execFile } from 'node:child_process'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { startCupsServer, type CupsServer } from '../support/cupsServer.ts'
import { fill, press, waitForText } from './pageActions.ts'
import { addressService, programEnvironment } from './programHome.ts'
import { startDriver, startProgram, waitFor, type Driver, type Session } from './webDriver.ts'

// Shelf labels printed from the products page through the real program onto
// the private spooler's label queue.
const Program = process.env.QUILLMAR_JOURNEY_PROGRAM ?? ''
const PageOrigin = 'quillmar-app://localhost'
const run = promisify(execFile)

let home: string
let cups: CupsServer
let service: FakeService
let driver: Driver
let session: Session

async function open(path: string): Promise<void> {
  await session.execute('window.history.pushState({}, "", arguments[0]); window.dispatchEvent(new PopStateEvent("popstate"))', [path])
}

// Sets a field of the printer panel's label card as React sees a user's change.
async function setLabelField(field: string, value: string): Promise<void> {
  const found = await session.execute<boolean>(
    `const element = document.getElementById('printer-label-' + arguments[0])
     if (!element) return false
     const prototype = element instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype
     Object.getOwnPropertyDescriptor(prototype, 'value').set.call(element, arguments[1])
     element.dispatchEvent(new Event(element instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }))
     return true`,
    [field, value],
  )
  if (!found) throw new Error(`no label field ${field}`)
}

beforeAll(async () => {
  if (!existsSync(Program)) throw new Error(`the journey program is missing: "${Program}"`)
  home = await mkdtemp(join(tmpdir(), 'quillmar-label-journey-'))
  cups = await startCupsServer()
  await cups.addPdfQueue('Pages')
  await cups.addPdfQueue('Labels')
  await cups.setDefault('Pages')
  service = await startFakeService([PageOrigin])
  await addressService(home, service.origin)
  driver = await startDriver(programEnvironment(home, cups.env))
  session = await startProgram(driver, Program)
  await waitForText(session, 'Welcome to Quillmar')
  await fill(session, 'Business ID', 'solo')
  await press(session, 'Continue')
  await waitForText(session, 'Sign in to Solo Traders')
  await fill(session, 'Enter your username', 'cataloguer')
  await fill(session, 'Enter your password', 'cataloguer-pass')
  await press(session, 'Sign In')
  await waitForText(session, 'Administrative')
})

afterAll(async () => {
  await session.close()
  await driver.stop()
  await service.stop()
  await cups.stop()
  await rm(home, { recursive: true, force: true })
})

describe('labels in the desktop program', () => {
  it('prints shelf labels of a selected product to the label queue', async () => {
    await open('/settings/printers')
    await waitForText(session, 'printers detected')
    await session.execute('document.querySelectorAll("details.printer-card").forEach((card) => { card.open = true })')
    await setLabelField('printerName', 'Labels')
    await setLabelField('printProvider', 'webview2')
    await session.execute(
      `const card = document.getElementById('printer-label-printerName').closest('details')
       ;[...card.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Save').click()`,
    )
    await waitForText(session, 'Label / barcode printer saved.')

    await open('/administrative/products/products')
    await waitForText(session, 'Milk 1L')
    await session.execute('document.querySelector("input[aria-label=\\"Select Milk 1L\\"]").click()')
    await waitForText(session, '1 product selected')
    await session.execute('[...document.querySelectorAll("[role=toolbar] button")].find((b) => b.textContent.trim() === "Print Labels").click()')
    await waitForText(session, 'Print Labels — 1 product')
    await press(session, 'Print 1 label')
    await waitFor(() => session.execute<boolean>('return !document.body.innerText.includes("Print Labels — 1 product")'), Boolean, 'the dialog to close after printing', 60_000)

    const jobs = await waitFor(() => cups.jobs('Labels'), (found) => found.length >= 1, 'a job on the label queue', 60_000)
    expect(jobs[0].subarray(0, 5).toString()).toBe('%PDF-')
    const file = join(home, 'label.pdf')
    await writeFile(file, jobs[0])
    const { stdout } = await run('pdftotext', ['-layout', file, '-'])
    expect(stdout).toContain('MILK 1L')
    expect(stdout).toContain('MLK1')
    expect(await cups.jobs('Pages')).toHaveLength(0)
  })
})
