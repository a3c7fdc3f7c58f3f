import { afterAll, beforeAll } from 'vitest'
import { existsSync } from 'node:fs'
import { mkdtemp, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { programEnvironment } from './programHome.ts'
import { startDriver, type Driver } from './webDriver.ts'

// The program built with the journey page (QUILLMAR_JOURNEY_PAGE=ON), whose
// business service address is 127.0.0.1 on this port.
export const Program = process.env.QUILLMAR_JOURNEY_PROGRAM ?? ''
export const ApiPort = Number(process.env.QUILLMAR_JOURNEY_API_PORT ?? '47613')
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
    journey.service = await startFakeService([PageOrigin], ApiPort)
    journey.driver = await startDriver(programEnvironment(journey.home))
  })
  afterAll(async () => {
    await journey.driver.stop()
    await journey.service.stop()
    await rm(journey.home, { recursive: true, force: true })
  })
  return journey
}
