import { build } from 'vite'
import { fileURLToPath } from 'node:url'
import { JourneyPageDir } from './staticSite.ts'

export const WebRoot = fileURLToPath(new URL('../..', import.meta.url))

// The browser suite's global set-up: the page is built in the journey mode
// once per run, before any worker starts, into its own folder (apart from
// dist-journey, which the program's journey build embeds). Its built-in
// address is never called: each file serves it naming its own fake service
// (staticSite.ts), so every worker serves the same files.
export default async function buildJourneyPage(): Promise<void> {
  process.env.VITE_API_BASE_URL = 'http://127.0.0.1:9'
  await build({ root: WebRoot, mode: 'journey', logLevel: 'warn', build: { outDir: JourneyPageDir, emptyOutDir: true } })
}
