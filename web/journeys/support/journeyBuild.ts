import { build } from 'vite'
import { fileURLToPath } from 'node:url'
import { access } from 'node:fs/promises'
import { join } from 'node:path'
import { BuiltJourneyPage, JourneyPageDir } from './staticSite.ts'

export const WebRoot = fileURLToPath(new URL('../..', import.meta.url))

// The browser suite's global set-up: the page is built in the journey mode
// once per run, before any worker starts, into its own folder (apart from
// dist-journey, which the program's journey build embeds). Its built-in
// address is never called: each file serves it naming its own fake service
// (staticSite.ts), so every worker serves the same files. A page already built
// for the run is served as it is; one that is missing fails the suite.
export default async function buildJourneyPage(): Promise<void> {
  if (BuiltJourneyPage !== null) {
    await access(join(BuiltJourneyPage, 'index.html'))
    return
  }
  process.env.VITE_API_BASE_URL = 'http://127.0.0.1:9'
  await build({ root: WebRoot, mode: 'journey', logLevel: 'warn', build: { outDir: JourneyPageDir, emptyOutDir: true } })
}
