import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest'
import { existsSync } from 'node:fs'
import { copyFile, mkdir, mkdtemp, readFile, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { startUpdateFeed, type UpdateFeed } from '../support/updateFeed.ts'
import { press } from './pageActions.ts'
import { addressService, programEnvironment, testIdText } from './programHome.ts'
import { startDriver, startProgram, waitFor, type Driver, type Session } from './webDriver.ts'

// The journey page's program in its test build, which reads its update feed,
// key and certificate authority from the environment.
const Program = process.env.QUILLMAR_JOURNEY_FEED_PROGRAM ?? ''
const NewVersion = '2.54.0'

let home: string
let service: FakeService
let feed: UpdateFeed
let driver: Driver
let installed: string

beforeAll(async () => {
  if (!existsSync(Program)) throw new Error(`the journey feed program is missing: "${Program}"`)
  service = await startFakeService(['quillmar-app://localhost'])
})

afterAll(async () => {
  service.release.backendVersion = '2.0.53.4675'
  service.release.updateSeverity = 'none'
  await service.stop()
})

beforeEach(async () => {
  home = await mkdtemp(join(tmpdir(), 'quillmar-update-journey-'))
  await addressService(home, service.origin)
  feed = await startUpdateFeed(join(home, 'feed'), NewVersion)
  // The program runs from a copy that the update replaces.
  await mkdir(join(home, 'install'))
  installed = join(home, 'install', 'quillmar-cloud')
  await copyFile(Program, installed)
  driver = await startDriver(
    programEnvironment(home, {
    QUILLMAR_TEST_UPDATE_ENDPOINT: feed.endpoint,
    QUILLMAR_TEST_UPDATE_PUBKEY: feed.publicKey,
    QUILLMAR_TEST_UPDATE_CA_FILE: feed.caFile,
    https_proxy: '',
    HTTPS_PROXY: '',
    all_proxy: '',
    ALL_PROXY: '',
    }),
  )
})

afterEach(async () => {
  await driver.stop()
  await feed.stop()
  await rm(home, { recursive: true, force: true })
})


// The service requires the new release, so the page's release banner offers the update.
async function pressUpdate(screen: string): Promise<Session> {
  service.release.backendVersion = NewVersion
  service.release.updateSeverity = 'required'
  const session = await startProgram(driver, installed)
  await session.execute(`location.href = "/${screen}"`)
  await waitFor(
    () => session.execute<boolean>('return Array.from(document.querySelectorAll("button")).some((b) => b.textContent === "Update app")'),
    (found) => found,
    'the update action',
  )
  await press(session, 'Update app')
  return session
}

describe('desktop updates through the page', () => {
  it('refuses the update before any download while a sale is pending', async () => {
    const session = await pressUpdate('?screen=pending-sale')
    const error = await waitFor(
      () => session.execute<string>('return document.querySelector(\'[role="alertdialog"] [role="alert"]\')?.textContent ?? ""'),
      (text) => text !== '',
      'the refusal',
    )
    expect(error).toBe('Connect and upload pending sales before installing an update.')
    expect(await testIdText(session, 'update-status')).toBe('Automatic update could not be completed.')
    expect(feed.requests).toEqual(['/apps/cloud/latest.json'])
    await session.close()
  })

  it('downloads and installs the signed update and restarts into it', async () => {
    await pressUpdate('')
    await waitFor(() => Promise.resolve(existsSync(feed.ranRecord)), (ran) => ran, 'the updated program to start', 60_000)
    expect(feed.requests).toEqual(['/apps/cloud/latest.json', `/quillmar-cloud-${NewVersion}.tar.gz`])
    expect(await readFile(installed, 'utf8')).toContain(feed.ranRecord)
  })
})
