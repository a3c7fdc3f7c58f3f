import { build } from 'vite'
import { readFileSync } from 'node:fs'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { afterAll, beforeAll, expect, it } from 'vitest'
import { launchChromium } from '../support/chromium.ts'
import { WebRoot } from '../support/journeyBuild.ts'
import { serveSite } from '../support/staticSite.ts'

// By hand: QUILLMAR_JOURNEYS=bench npx vitest run --config vitest.journeys.config.ts journeys/bench/virtualTable.journey.ts
// Frame times while scrolling a 10,000-row virtualised table, beside a plain
// table of 100 rows; and Store Stocks' search keystroke over 10,000 rows,
// beside a bare list of the same rows and cells, the two in turns.

let site: Awaited<ReturnType<typeof serveSite>>
const OutDir = 'dist-bench'

beforeAll(async () => {
  // React's production build, as the user gets it, not the runner's "test" mode.
  const mode = process.env.NODE_ENV
  process.env.NODE_ENV = 'production'
  try {
    const input = ['virtualTable.html', 'storeStocks.html'].map((page) => join(WebRoot, 'journeys/bench', page))
    await build({ root: join(WebRoot, 'journeys/bench'), base: './', logLevel: 'warn', build: { outDir: join(WebRoot, OutDir), emptyOutDir: true, rolldownOptions: { input } } })
  } finally {
    if (mode === undefined) delete process.env.NODE_ENV
    else process.env.NODE_ENV = mode
  }
  site = await serveSite(join(WebRoot, OutDir))
}, 300_000)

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

// Words typed one key at a time; "milk 1" leaves 113 rows, "milk 12" 11, "m" 1,000.
const Words = ['milk 1', 'bread 4', 'rice 12', 'tea 9', 'salt']
const Rounds = 4

const median = (values: readonly number[]): number => {
  const sorted = [...values].sort((a, b) => a - b)
  const middle = Math.floor(sorted.length / 2)
  return sorted.length % 2 === 0 ? (sorted[middle - 1] + sorted[middle]) / 2 : sorted[middle]
}

// Milliseconds from a key's input to the frame after the one that draws its result.
const keystroke = (page: Page, text: string): Promise<number> =>
  page.getByRole('textbox', { name: 'Search' }).evaluate(async (element, value) => {
    const input = element as HTMLInputElement
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve))
    const start = performance.now()
    // The setter React watches, so the input event carries the new value.
    Reflect.set(HTMLInputElement.prototype, 'value', value, input)
    input.dispatchEvent(new Event('input', { bubbles: true }))
    // React renders a typed key before the next task; then the frame that draws it, and the one after.
    await Promise.resolve()
    await frame()
    await frame()
    return performance.now() - start
  }, text)

async function typeWords(page: Page): Promise<{ all: number[]; near100: number[] }> {
  const all: number[] = []
  const near100: number[] = []
  for (const word of Words) {
    for (let length = 1; length <= word.length; length += 1) {
      const time = await keystroke(page, word.slice(0, length))
      all.push(time)
      const shown = Number(await page.getByTestId('count').textContent())
      if (shown >= 90 && shown <= 130) near100.push(time)
    }
    await keystroke(page, '')
  }
  return { all, near100 }
}

it('types in Store Stocks search over 10,000 rows beside a bare list', async () => {
  const [kit, bare] = await Promise.all([launchChromium(), launchChromium()])
  try {
    const pages = await Promise.all([kit, bare].map(async (chromium, index) => {
      const page = await chromium.context.newPage()
      await page.setViewportSize({ width: 1200, height: 820 })
      await page.goto(`${site.origin}/storeStocks.html${index === 1 ? '?bare=1' : ''}`)
      await page.getByTestId('count').filter({ hasText: '10000' }).waitFor()
      return page
    }))
    const times = { kit: { all: [] as number[], near100: [] as number[] }, bare: { all: [] as number[], near100: [] as number[] } }
    for (let round = 0; round < Rounds; round += 1) {
      for (const [side, page] of [['kit', pages[0]], ['bare', pages[1]]] as const) {
        const run = await typeWords(page)
        times[side].all.push(...run.all)
        times[side].near100.push(...run.near100)
      }
    }
    // The machine's load beside each figure: the ratios are only read against it.
    const load = readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')
    const line = (what: string, kitTimes: number[], bareTimes: number[]) =>
      `${what}: Store Stocks median ${median(kitTimes).toFixed(1)} ms, bare list median ${median(bareTimes).toFixed(1)} ms, ratio ${(median(kitTimes) / median(bareTimes)).toFixed(2)} × (load ${load})`
    console.log(line(`search keystroke (${String(times.kit.all.length)} each)`, times.kit.all, times.bare.all))
    console.log(line(`keystrokes leaving 90 to 130 rows (${String(times.kit.near100.length)} each)`, times.kit.near100, times.bare.near100))
    expect(times.kit.near100.length).toBeGreaterThan(0)
  } finally {
    await Promise.all([kit.close(), bare.close()])
  }
}, 600_000)
