import { describe, expect, it } from 'vitest'
import { readdir, readFile, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { bodyText, press, waitForText } from './pageActions.ts'
import { testIdText } from './programHome.ts'
import { enterSolo, Program, programJourney, signInAsAda } from './programJourney.ts'
import { startProgram, waitFor, type Session } from './webDriver.ts'

// Where the signed-in shell's picture is left for a look.
const Screenshot = process.env.QUILLMAR_JOURNEY_SCREENSHOT ?? join(tmpdir(), 'quillmar-signed-in-shell.png')
const journey = programJourney('desktop')

// The first screen after start: the business entry before set-up, else sign-in.
async function started(): Promise<Session> {
  const session = await startProgram(journey.driver, Program)
  await waitFor(() => bodyText(session), (shown) => /Welcome to Quillmar|Sign in to /.test(shown), 'the first screen')
  return session
}

const signedIn = (session: Session): Promise<string> => waitForText(session, 'Administrative', 'the signed-in shell')

describe('the page in the desktop program', () => {
  it('sets up the device and signs in, keeping the device id in the host storage', async () => {
    const session = await started()
    expect(await session.execute<boolean>('return "__QUILLMAR_INTERNALS__" in window')).toBe(true)
    await enterSolo(session)
    await signInAsAda(session)
    const stored = JSON.parse(await readFile(join(journey.home, 'local', 'Quillmar', 'storage', 'deviceId.txt'), 'utf8')) as string
    const read = journey.service.requests.find((request) => request.path === '/business/cloud/solo')
    expect(read?.headers).toMatchObject({ deviceid: stored, 'x-runtime': 'desktop', 'x-platform': 'linux' })
    await writeFile(Screenshot, await session.screenshot())
    await session.close()
  })

  it('writes its log records to quillmar.jsonl', async () => {
    const session = await started()
    const sessionId = await waitFor(
      () => session.execute<string>('return JSON.parse(localStorage.getItem("quillmar_client_telemetry") || "[]")[0]?.sessionId ?? ""'),
      (id) => id !== '',
      'a buffered record',
    )
    const log = join(journey.home, 'local', 'Quillmar', 'logs', 'quillmar.jsonl')
    const lines = await waitFor(
      async () => (await readFile(log, 'utf8')).split('\n').filter((line) => line.includes(sessionId)),
      (found) => found.length > 0,
      'the page records in the host log',
    )
    expect(JSON.parse(lines[0])).toMatchObject({ sessionId, context: { runtime: 'desktop' } })
    await session.close()
  })

  it('checks the release state at start on Linux', async () => {
    journey.service.release.backendVersion = '2.1.0'
    journey.service.release.updateSeverity = 'optional'
    const log = join(journey.home, 'local', 'Quillmar', 'logs', 'quillmar.jsonl')
    const startChecks = async () =>
      (await readFile(log, 'utf8').catch(() => ''))
        .split('\n')
        .filter((line) => line.includes('app.update.startup-check.completed'))
        .map((line) => JSON.parse(line) as { properties: Record<string, unknown> })
    // The home's log already holds the checks of earlier starts: wait for this start's own.
    const earlier = (await startChecks()).length
    const session = await started()
    const checked = await waitFor(startChecks, (found) => found.length > earlier, 'the start-up release check')
    expect(checked.at(-1)?.properties).toMatchObject({ backendVersion: '2.1.0', updateSeverity: 'optional', updateAvailable: true })
    journey.service.release.backendVersion = '2.0.53.4675'
    journey.service.release.updateSeverity = 'none'
    await session.close()
  })

  it('keeps the sign-in over a reload and asks for it again after a restart', async () => {
    const first = await started()
    await signInAsAda(first)
    await first.execute('location.reload()')
    await signedIn(first)
    expect(await first.execute<string | null>('return localStorage.getItem("quillmar_access_token")')).not.toBeNull()
    await first.close()
    const second = await started()
    await waitForText(second, 'Sign in to Solo Traders')
    expect(await second.execute<string | null>('return localStorage.getItem("quillmar_access_token")')).toBeNull()
    await second.close()
  })
})

describe('support diagnostics in the desktop program', () => {
  it("lists the host's log files and exports a real diagnostics archive", async () => {
    const session = await started()
    await session.execute('location.href = "/?screen=support-diagnostics"')
    const logs = join(journey.home, 'local', 'Quillmar', 'logs')
    await waitFor(() => testIdText(session, 'log-directory'), (shown) => shown === logs, 'the log directory')
    const files = await waitFor(
      () => session.execute<string>('return document.querySelector(\'[aria-label="Log files"]\')?.textContent ?? ""'),
      (listed) => listed.includes('quillmar.jsonl'),
      'the log files',
    )
    for (const name of await readdir(logs)) expect(files).toContain(name)
    expect(files).toMatch(/quillmar\.jsonl \d+ KB/)
    await press(session, 'Export support bundle')
    const status = await waitFor(
      () => session.execute<string>('return document.querySelector(\'[role="dialog"] [role="status"]\')?.textContent ?? ""'),
      (line) => line.startsWith('Diagnostic bundle saved to '),
      'the exported archive',
    )
    const archive = await readFile(status.slice('Diagnostic bundle saved to '.length))
    expect(archive.subarray(0, 2).toString('latin1')).toBe('PK')
    await session.close()
  })
})

describe('the API reference page in the desktop program', () => {
  it('is served from the program at its path with and without ".html", its script running', async () => {
    const session = await started()
    for (const path of ['/docs/api-reference', '/docs/api-reference.html']) {
      await session.execute(`location.href = ${JSON.stringify(path)}`)
      await waitFor(() => session.execute<string>('return document.title'), (title) => title === 'Quillmar Integration API', `the reference at ${path}`)
      // The module script marks the section in view and sets the theme.
      await waitFor(
        () => session.execute<string>('return document.querySelector(\'#doc-nav a[aria-current]\')?.textContent ?? ""'),
        (entry) => entry === 'Getting Started',
        'the section highlight',
      )
      expect(await session.execute<string | null>('return document.documentElement.getAttribute("data-theme")')).toMatch(/^(light|dark)$/)
    }
    await session.close()
  })
})
