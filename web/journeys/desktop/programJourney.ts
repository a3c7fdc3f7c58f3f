import { afterAll, beforeAll } from 'vitest'
import { existsSync } from 'node:fs'
import { mkdtemp, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { addressService, programEnvironment } from './programHome.ts'
import { bodyText, fill, press, waitForText } from './pageActions.ts'
import { startDriver, startProgram, waitFor, type Driver, type Session } from './webDriver.ts'

// The program built with the journey page (QUILLMAR_JOURNEY_PAGE=ON).
export const Program = process.env.QUILLMAR_JOURNEY_PROGRAM ?? ''
export const PageOrigin = 'quillmar-app://localhost'

export interface ProgramJourney {
  home: string
  service: FakeService
  driver: Driver
}

// A suite's own home folder, fake service and driver, set up before its tests.
export function programJourney(name: string): ProgramJourney {
  const journey = {} as ProgramJourney
  beforeAll(async () => {
    if (!existsSync(Program)) throw new Error(`the journey program is missing: "${Program}"`)
    journey.home = await mkdtemp(join(tmpdir(), `quillmar-${name}-journey-`))
    journey.service = await startFakeService([PageOrigin])
    await addressService(journey.home, journey.service.origin)
    journey.driver = await startDriver(programEnvironment(journey.home))
  })
  afterAll(async () => {
    await journey.driver.stop()
    await journey.service.stop()
    await rm(journey.home, { recursive: true, force: true })
  })
  return journey
}

// The fake service's business "solo" and its user "ada".
export async function enterSolo(session: Session): Promise<void> {
  await fill(session, 'Business ID', 'solo')
  await press(session, 'Continue')
  await waitForText(session, 'Sign in to Solo Traders')
}

export async function signInAsAda(session: Session): Promise<void> {
  await fill(session, 'Enter your username', 'ada')
  await fill(session, 'Enter your password', 'ada-pass')
  // The button is enabled once the page has read the business, a moment after its name shows.
  await waitFor(() => press(session, 'Sign In').then(() => true), () => true, 'an enabled "Sign In"')
  await waitForText(session, 'Administrative', 'the signed-in shell')
}

// A new program, set up when its browser profile is new, signed in.
export async function signedInProgram(journey: ProgramJourney): Promise<Session> {
  const session = await startProgram(journey.driver, Program)
  const first = await waitFor(() => bodyText(session), (shown) => /Welcome to Quillmar|Sign in to /.test(shown), 'the first screen')
  if (first.includes('Welcome to Quillmar')) await enterSolo(session)
  await signInAsAda(session)
  return session
}
