import { describe, expect, it } from 'vitest'
import { execFile } from 'node:child_process'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { programJourney, signedInProgram } from './programJourney.ts'
import { childrenOf } from './programProcesses.ts'
import { waitFor, type Session } from './webDriver.ts'

// The desktop window's close button while a sale is only on this device.
const CloseQuestion = '1 sales remain only on this device. Connect to upload them. Close anyway and stop automatic upload?'
const journey = programJourney('close')

// The page asks in its own dialog; its text, or null while none is open.
const closeQuestion = (session: Session): Promise<string | null> =>
  session.execute<string | null>(
    `const dialog = document.querySelector('[role="alertdialog"]')
     return dialog ? dialog.querySelector('.kit-confirm p')?.textContent ?? null : null`,
  )
const answerCloseQuestion = async (session: Session, close: boolean): Promise<void> => {
  await session.execute<null>(
    `const label = arguments[0]
     const button = [...document.querySelectorAll('[role="alertdialog"] button')].find((b) => b.textContent?.trim() === label)
     // After the reply: "Close anyway" ends the program under the driver.
     setTimeout(() => button.click(), 100)`,
    [close ? 'Close anyway' : 'Cancel'],
  )
}

const pressCloseButton = async (): Promise<void> => {
  for (const pid of await childrenOf(journey.driver.pid)) {
    await promisify(execFile)('python3', [join(import.meta.dirname, 'closeWindow.py'), String(pid)])
  }
}

describe('closing the desktop program', () => {
  it('asks before closing with a sale only on this device, stays open on cancel and closes on confirmation', async () => {
    const session = await signedInProgram(journey)
    // Without a session nothing is uploaded, so the sale stays on the device.
    const id = await session.execute<string>(
      `localStorage.removeItem('quillmar_access_token')
       return window.quillmarJourney.queueSale({ items: [{ itemId: 1, quantity: 1 }], payments: [{ mode: 0, amount: 800 }], uniqueReference: 'journey-close', offlineCapturedAt: new Date().toISOString() })`,
    )
    expect(id).toMatch(/^O\d+-/)
    const programs = await childrenOf(journey.driver.pid)
    await pressCloseButton()
    expect(await waitFor(() => closeQuestion(session), (text) => text !== null, 'the close question')).toBe(CloseQuestion)
    await answerCloseQuestion(session, false)
    await new Promise((resolve) => setTimeout(resolve, 1_000))
    expect(await session.execute<number>('return window.quillmarJourney.storedSales().then((sales) => sales.length)')).toBe(1)
    expect((await childrenOf(journey.driver.pid)).filter((pid) => programs.includes(pid))).toEqual(programs)
    await pressCloseButton()
    expect(await waitFor(() => closeQuestion(session), (text) => text !== null, 'the close question again')).toBe(CloseQuestion)
    await answerCloseQuestion(session, true)
    await waitFor(
      async () => (await childrenOf(journey.driver.pid)).filter((pid) => programs.includes(pid)),
      (left) => left.length === 0,
      'the program to end',
    )
  })
})
