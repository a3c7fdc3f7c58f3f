import { chromium, type BrowserContext } from 'playwright-core'
import { mkdtemp, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

// Debian's Chromium; the test tool's own browser download is not used.
const ChromiumPath = process.env.QUILLMAR_CHROMIUM ?? '/usr/bin/chromium'
const LaunchTimeoutMs = 30_000

// A browser with a fresh profile of its own.
export async function launchChromium(): Promise<{ context: BrowserContext; close: () => Promise<void> }> {
  const profile = await mkdtemp(join(tmpdir(), 'quillmar-journey-'))
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: ChromiumPath,
    timeout: LaunchTimeoutMs,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  })
  return {
    context,
    close: async () => {
      await context.close()
      await rm(profile, { recursive: true, force: true })
    },
  }
}
