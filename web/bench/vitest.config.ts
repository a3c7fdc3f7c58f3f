import { defineConfig } from 'vitest/config'

// Benchmarks of the page, run by hand: npx vitest run --config bench/vitest.config.ts
export default defineConfig({
  test: {
    environment: 'node',
    include: ['bench/**/*.bench.ts'],
    setupFiles: ['fake-indexeddb/auto'],
    testTimeout: 120_000,
  },
})
