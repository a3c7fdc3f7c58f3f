import { availableParallelism } from 'node:os'
import { defineConfig } from 'vitest/config'

const suite = process.env.QUILLMAR_JOURNEYS ?? 'browser'
// Each journey file has its own ports, profile, home and print server, so
// QUILLMAR_JOURNEY_WORKERS files may run side by side. The browser files share
// one page built before they start and each drives a headless Chromium of
// several processes: a worker per three cores, at most four, leaves the machine
// room for their page loads. The desktop files each start the real program, its
// web process, WebKitWebDriver and a print server: a worker per four cores. The
// bench files time what they measure and run alone.
const cores = availableParallelism()
const suiteWorkers: Record<string, number | undefined> = {
  browser: Math.min(4, Math.max(1, Math.floor(cores / 3))),
  desktop: Math.max(1, Math.floor(cores / 4)),
}
const workers = Number(process.env.QUILLMAR_JOURNEY_WORKERS) || (suiteWorkers[suite] ?? 1)

// Journeys drive a real browser or the real program; each suite has its own
// time limits so a stuck browser fails instead of hanging the run.
export default defineConfig({
  test: {
    environment: 'node',
    include: [`journeys/${suite}/**/*.journey.ts`],
    globalSetup: suite === 'browser' ? ['journeys/support/journeyBuild.ts'] : [],
    setupFiles: suite === 'desktop' ? ['journeys/desktop/privatePrintServer.ts'] : [],
    testTimeout: 60_000,
    hookTimeout: 180_000,
    maxWorkers: workers,
  },
})
