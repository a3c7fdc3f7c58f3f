import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { execFile } from 'node:child_process'
import { promisify } from 'node:util'
import { press, waitForText } from './pageActions.ts'
import { openPath } from './printerProfile.ts'
import { nextOfficeJob, startOfficePrintingProgram, stopPrintingProgram, type PrintingProgram } from './printingProgram.ts'

// The order desk's Print All through the real program: one print of the
// chosen orders on the office printer.
const run = promisify(execFile)
let program: PrintingProgram

beforeAll(async () => {
  program = await startOfficePrintingProgram('quillmar-order-print-journey-', 'orderdesk')
})

afterAll(async () => {
  await stopPrintingProgram(program)
})

describe('the order desk in the desktop program', () => {
  it('prints the two pending delivery orders as one job on the office printer', async () => {
    const { session, cups } = program
    await openPath(session, '/sales/brisklane/orders')
    await waitForText(session, 'RC-9101')
    const chosen = await session.execute<boolean>(
      `const status = document.querySelector('select[aria-label="Status"]')
       if (!status) return false
       Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(status, 'Pending')
       status.dispatchEvent(new Event('change', { bubbles: true }))
       return true`,
    )
    expect(chosen).toBe(true)
    await waitForText(session, '1–2 of 2')
    const before = (await cups.jobs('Pages')).length
    await press(session, 'Print All')
    const file = await nextOfficeJob(program, before, 'orders')
    const text = (await run('pdftotext', ['-layout', file, '-'])).stdout
    for (const expected of ['RC-9101', 'RC-9103', 'TOTAL — 2 orders']) expect(text).toContain(expected)
    expect(text).not.toContain('RC-9102')
  })
})
