import { existsSync } from 'node:fs'
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { startCupsServer, type CupsServer } from '../support/cupsServer.ts'
import { fill, press, waitForText } from './pageActions.ts'
import { addressService, programEnvironment } from './programHome.ts'
import { startDriver, startProgram, waitFor, type Driver, type Session } from './webDriver.ts'

const PageOrigin = 'quillmar-app://localhost'

export interface PrintingProgram {
  home: string
  cups: CupsServer
  service: FakeService
  driver: Driver
  session: Session
  // How often a page-size print asked which printer to use.
  officePrinterAsked: number
}

// The journey program on a private CUPS server, signed in to the fake service.
export async function startPrintingProgram(
  prefix: string,
  queues: (cups: CupsServer) => Promise<void>,
  username: string,
  prepare: (service: FakeService) => void = () => undefined,
): Promise<PrintingProgram> {
  const program = process.env.QUILLMAR_JOURNEY_PROGRAM ?? ''
  if (!existsSync(program)) throw new Error(`the journey program is missing: "${program}"`)
  const home = await mkdtemp(join(tmpdir(), prefix))
  const cups = await startCupsServer()
  await queues(cups)
  const service = await startFakeService([PageOrigin])
  prepare(service)
  await addressService(home, service.origin)
  const driver = await startDriver(programEnvironment(home, cups.env))
  const session = await startProgram(driver, program)
  await waitForText(session, 'Welcome to Quillmar')
  await fill(session, 'Business ID', 'solo')
  await press(session, 'Continue')
  await waitForText(session, 'Sign in to Solo Traders')
  await fill(session, 'Enter your username', username)
  await fill(session, 'Enter your password', `${username}-pass`)
  await press(session, 'Sign In')
  await waitForText(session, 'Administrative')
  return { home, cups, service, driver, session, officePrinterAsked: 0 }
}

export async function stopPrintingProgram(program: PrintingProgram): Promise<void> {
  await program.session.close()
  await program.driver.stop()
  await program.service.stop()
  await program.cups.stop()
  await rm(program.home, { recursive: true, force: true })
}

// Sets a field of a printer-panel card (receipt, label) as React sees a user's change.
export async function setProfileField(session: Session, purpose: string, field: string, value: string): Promise<void> {
  const found = await session.execute<boolean>(
    `const element = document.getElementById('printer-' + arguments[0] + '-' + arguments[1])
     if (!element) return false
     const prototype = element instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype
     Object.getOwnPropertyDescriptor(prototype, 'value').set.call(element, arguments[2])
     element.dispatchEvent(new Event(element instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }))
     return true`,
    [purpose, field, value],
  )
  if (!found) throw new Error(`no ${purpose} field ${field}`)
}

// The journey program with one A4 PDF queue, "Pages", as the office printer and the default.
export const startOfficePrintingProgram = (prefix: string, username: string): Promise<PrintingProgram> =>
  startPrintingProgram(
    prefix,
    async (server) => {
      await server.addPdfQueue('Pages', 'a4')
      await server.setDefault('Pages')
    },
    username,
  )

// A page-size print with no office printer set asks which printer to use:
// the journeys choose "Pages", and the program keeps it. Gives whether it
// pressed "Print here".
const AnswerOfficePrinter = `const dialog = [...document.querySelectorAll('[role=dialog]')].find((d) => d.textContent.includes('Choose a printer for page-size documents'))
  if (!dialog) return false
  const pages = [...dialog.querySelectorAll('input[type=radio]')].find((radio) => radio.value === 'Pages')
  if (pages && !pages.checked) { pages.click(); return false }
  const button = [...dialog.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Print here' && !b.disabled)
  if (button) button.click()
  return !!button`

// The one job that follows the `before` jobs already on "Pages", saved as a PDF file in the home.
export async function nextOfficeJob(program: PrintingProgram, before: number, name: string): Promise<string> {
  const jobs = await waitFor(
    async () => {
      if (await program.session.execute<boolean>(AnswerOfficePrinter)) program.officePrinterAsked += 1
      return program.cups.jobs('Pages')
    },
    (held) => held.length > before,
    `the ${name} on Pages`,
    60_000,
  )
  if (jobs.length !== before + 1) throw new Error(`${String(jobs.length - before)} jobs on Pages for the ${name}, not one`)
  const file = join(program.home, `${name}.pdf`)
  await writeFile(file, jobs[before])
  return file
}
