import { mkdir, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import type { Session } from './webDriver.ts'

// The environment of a program started by the journeys: its user folders in
// the journey's own home, and the web view open to the driver.
export function programEnvironment(home: string, extra: NodeJS.ProcessEnv = {}): NodeJS.ProcessEnv {
  return {
    ...process.env,
    HOME: home,
    LOCALAPPDATA: join(home, 'local'),
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CONFIG_HOME: join(home, 'config'),
    QUILLMAR_WEBVIEW_AUTOMATION: 'true',
    ...extra,
  }
}

export const testIdText = (session: Session, testId: string): Promise<string> =>
  session.execute<string>(`return document.querySelector('[data-testid="${testId}"]')?.textContent ?? ''`)

// The journey page takes its business service's address from the program's
// storage at start: the fake service listens on any free port.
export async function addressService(home: string, origin: string): Promise<void> {
  const storage = join(home, 'local', 'Quillmar', 'storage')
  await mkdir(storage, { recursive: true })
  await writeFile(join(storage, 'journeyServiceAddress.txt'), JSON.stringify(origin))
}
