import { availableParallelism } from 'node:os'
import { defineConfig } from 'vitest/config'

const suite = process.env.QUILLMAR_JOURNEYS ?? 'browser'
// Each journey file has its own ports, profile, home and print server, so the
// files run side by side: the browser journeys one per core, the programs
// (each a web view and its web process under one display) one per two cores.
// QUILLMAR_JOURNEY_WORKERS sets another count.
const cores = availableParallelism()
const workers = Number(process.env.QUILLMAR_JOURNEY_WORKERS) || (suite === 'desktop' ? Math.max(1, Math.floor(cores / 2)) : cores)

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
