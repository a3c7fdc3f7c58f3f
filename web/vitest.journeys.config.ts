import { defineConfig } from 'vitest/config'

const suite = process.env.QUILLMAR_JOURNEYS ?? 'browser'
// Each journey file has its own ports, profile, home and print server, so
// QUILLMAR_JOURNEY_WORKERS files may run side by side. One at a time by
// default: every file builds its page and starts a browser or the program,
// and side by side on eight cores their page loads outran the journeys' limits.
const workers = Number(process.env.QUILLMAR_JOURNEY_WORKERS) || 1

// Journeys drive a real browser or the real program; each suite has its own
// time limits so a stuck browser fails instead of hanging the run.
export default defineConfig({
  test: {
    environment: 'node',
    include: [`journeys/${suite}/**/*.journey.ts`],
    setupFiles: suite === 'desktop' ? ['journeys/desktop/privatePrintServer.ts'] : [],
    testTimeout: 60_000,
    hookTimeout: 180_000,
    maxWorkers: workers,
  },
})
