import { defineConfig } from 'vitest/config'
import react from '@vitejs/plugin-react'
import { fileURLToPath } from 'node:url'
import type { Plugin } from 'vite'

// The journey build starts from its own entry, so journey screens and their
// fixtures never reach the production page.
const journeyEntry: Plugin = {
  name: 'quillmar-journey-entry',
  apply: (_config, { mode }) => mode === 'journey',
  transformIndexHtml: {
    order: 'pre',
    handler: (html) => html.replace('/src/main.tsx', '/src/journey/main.tsx'),
  },
}

export default defineConfig({
  plugins: [react(), journeyEntry],
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    // The application and the integration API's reference, a page of its own.
    rolldownOptions: {
      input: {
        index: fileURLToPath(new URL('index.html', import.meta.url)),
        apiReference: fileURLToPath(new URL('docs/api-reference.html', import.meta.url)),
      },
    },
  },
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.{ts,tsx}'],
    setupFiles: ['src/test/setup.ts'],
    // Under a full parallel run some screens' tests take seconds; a slow
    // machine must not turn them into failures.
    testTimeout: 20_000,
  },
})
