import { defineConfig } from 'vitest/config'

// Journeys drive a real browser or the real program; each suite has its own
// time limits so a stuck browser fails instead of hanging the run.
export default defineConfig({
  test: {
    environment: 'node',
    include: [`journeys/${process.env.QUILLMAR_JOURNEYS ?? 'browser'}/**/*.journey.ts`],
    testTimeout: 60_000,
    hookTimeout: 180_000,
    fileParallelism: false,
  },
})
