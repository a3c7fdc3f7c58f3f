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
