import { build } from 'vite'
import { join } from 'node:path'
import { afterAll, beforeAll, expect, it } from 'vitest'
import { launchChromium } from '../support/chromium.ts'
import { WebRoot } from '../support/journeyBuild.ts'
import { serveSite } from '../support/staticSite.ts'

// By hand: QUILLMAR_JOURNEYS=bench npx vitest run --config vitest.journeys.config.ts
// Frame times while scrolling a 10,000-row virtualised table, beside a plain table of 100 rows.

let site: Awaited<ReturnType<typeof serveSite>>
const OutDir = 'dist-bench'

beforeAll(async () => {
  await build({ root: join(WebRoot, 'journeys/bench'), base: './', logLevel: 'warn', build: { outDir: join(WebRoot, OutDir), emptyOutDir: true, rolldownOptions: { input: join(WebRoot, 'journeys/bench/virtualTable.html') } } })
  site = await serveSite(join(WebRoot, OutDir))
})

afterAll(async () => {
  await site.stop()
})

async function frameTimes(query: string): Promise<{ mean: number; p95: number; rendered: number }> {
  const chromium = await launchChromium()
  try {
    const page = await chromium.context.newPage()
    await page.setViewportSize({ width: 1200, height: 820 })
    await page.goto(`${site.origin}/virtualTable.html?${query}`)
    await page.getByText('Product 1', { exact: true }).waitFor()
    const frames = await page.evaluate(
      () =>
        new Promise<number[]>((resolve) => {
          const times: number[] = []
          let last = performance.now()
          // The same scrolling speed on both tables: 40 px a frame for 300 frames or to the end.
          const end = document.documentElement.scrollHeight - window.innerHeight
          const step = 40
          const tick = (now: number) => {
            times.push(now - last)
            last = now
            window.scrollBy(0, step)
            if (window.scrollY >= end - 1 || times.length > 300) resolve(times.slice(2))
            else requestAnimationFrame(tick)
          }
          requestAnimationFrame(tick)
        }),
    )
    const sorted = [...frames].sort((a, b) => a - b)
    const rendered = await page.locator('[role="row"], tbody tr').count()
    return { mean: frames.reduce((a, b) => a + b, 0) / frames.length, p95: sorted[Math.floor(sorted.length * 0.95)], rendered }
  } finally {
    await chromium.close()
  }
}

it('scrolls a 10,000-row virtualised table beside a plain one', async () => {
  const plain = await frameTimes('rows=100')
  const virtual = await frameTimes('rows=10000&virtual=1')
  console.log(`plain 100 rows: mean ${plain.mean.toFixed(2)} ms, p95 ${plain.p95.toFixed(2)} ms, ${String(plain.rendered)} rows in the page`)
  console.log(`virtualised 10,000 rows: mean ${virtual.mean.toFixed(2)} ms, p95 ${virtual.p95.toFixed(2)} ms, ${String(virtual.rendered)} rows in the page`)
  console.log(`ratio virtualised / plain (mean frame time): ${(virtual.mean / plain.mean).toFixed(2)}`)
  expect(virtual.rendered).toBeLessThan(100)
}, 120_000)
