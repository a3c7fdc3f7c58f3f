import { build } from 'vite'
import { fileURLToPath } from 'node:url'
import { join } from 'node:path'

export const WebRoot = fileURLToPath(new URL('../..', import.meta.url))
// Apart from dist-journey, which the program's journey build embeds.
export const JourneyOutDir = 'dist-browser-journey'

// Builds the page in the journey mode, addressing the given service.
export async function buildJourneyPage(apiBaseUrl: string): Promise<string> {
  process.env.VITE_API_BASE_URL = apiBaseUrl
  await build({ root: WebRoot, mode: 'journey', logLevel: 'warn', build: { outDir: JourneyOutDir, emptyOutDir: true } })
  return join(WebRoot, JourneyOutDir)
}
