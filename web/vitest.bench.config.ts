import { defineConfig, mergeConfig } from 'vitest/config'
import base from './vite.config.ts'

// The page's hand-run benchmarks: npx vitest run --config vitest.bench.config.ts bench/<file>
export default mergeConfig(base, defineConfig({ test: { include: ['bench/**/*.bench.ts'] } }))
