import { mkdir } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

// The window sizes every screen is looked at in: the program's window, a
// common laptop and a narrow phone.
export const Viewports = [
  { width: 1200, height: 820 },
  { width: 1280, height: 800 },
  { width: 390, height: 844 },
] as const

// Where the journeys leave their screenshots; kept after the run for a look.
export async function screenshotFolder(runtime: 'chromium' | 'desktop'): Promise<string> {
  const folder = join(process.env.QUILLMAR_JOURNEY_SCREENS ?? join(tmpdir(), 'quillmar-screens'), runtime)
  await mkdir(folder, { recursive: true })
  return folder
}
