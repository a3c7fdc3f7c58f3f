import { defineConfig } from 'vitest/config'
import react from '@vitejs/plugin-react'
import { createHash } from 'node:crypto'
import { fileURLToPath } from 'node:url'
import { loadEnv, type Plugin } from 'vite'
import { DefaultServiceAddress } from './src/platform/config/defaults.ts'
import { contentSecurityPolicy, withPolicy } from './src/platform/security/contentSecurityPolicy.ts'
import { RasterScriptText } from './src/shared/printing/rasterScript.ts'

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

// Every HTML entry of a build carries the content security policy, naming the
// service the build calls. The development server goes without: its hot
// reload runs an inline script.
function securityPolicy(): Plugin {
  let policy = ''
  return {
    name: 'quillmar-content-security-policy',
    apply: 'build',
    configResolved(config) {
      const { VITE_API_BASE_URL: address = '' } = loadEnv(config.mode, config.envDir === false ? config.root : config.envDir, 'VITE_')
      policy = contentSecurityPolicy({
        serviceAddress: address.trim() || DefaultServiceAddress,
        journey: config.mode === 'journey',
        scriptHashes: [createHash('sha256').update(RasterScriptText).digest('base64')],
      })
    },
    transformIndexHtml: { order: 'post', handler: (html) => withPolicy(html, policy) },
  }
}

export default defineConfig({
  plugins: [react(), journeyEntry, securityPolicy()],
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
