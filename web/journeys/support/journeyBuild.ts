import { build } from 'vite'
import { fileURLToPath } from 'node:url'
import { join } from 'node:path'

export const WebRoot = fileURLToPath(new URL('../..', import.meta.url))
// Apart from dist-journey, which the program's journey build embeds.
export const JourneyOutDir = 'dist-browser-journey'

// Builds the page in the journey mode, addressing the given service. Each
// worker builds into its own folder: its files run one after the other, and
// another worker's build never replaces the page a journey is serving.
export async function buildJourneyPage(apiBaseUrl: string): Promise<string> {
  process.env.VITE_API_BASE_URL = apiBaseUrl
  const outDir = join(JourneyOutDir, `worker-${process.env.VITEST_POOL_ID ?? '1'}`)
  await build({ root: WebRoot, mode: 'journey', logLevel: 'warn', build: { outDir, emptyOutDir: true } })
  return join(WebRoot, outDir)
}
