import { build } from 'vite'
import { readFileSync } from 'node:fs'
import { join } from 'node:path'
import type { Locator, Page } from 'playwright-core'
import { afterAll, beforeAll, expect, it } from 'vitest'
import { startFakeService, type FakeService } from '../fakeService/fakeService.ts'
import { openWindowPage } from '../support/browserPage.ts'
import buildJourneyPage, { WebRoot } from '../support/journeyBuild.ts'
import { serveJourneyPage, serveSite } from '../support/staticSite.ts'
import { openTill } from '../support/till.ts'

// By hand: QUILLMAR_JOURNEYS=bench npx vitest run --config vitest.journeys.config.ts journeys/bench/tillSpeed.journey.ts
// What the cashier waits for at a till of 10,000 products, from the click to
// the frame that shows the result, beside a bare React page doing the same:
// adding a line to a 200-line cart (the tile clicked in the full grid, and in
// a grid narrowed to it), a search keystroke that replaces the tiles shown,
// completing a sale paid in cash; and the script heap 200 cart lines hold.

const Runs = 20
const OutDir = 'dist-bench-till'
const allowed: string[] = []
let service: FakeService
let till: Awaited<ReturnType<typeof serveSite>>
let bare: Awaited<ReturnType<typeof serveSite>>

beforeAll(async () => {
  service = await startFakeService(allowed)
  service.screens.settingsDocument.config = { companyName: 'Acme Foods', authTimeout: 0, defaultReceipt: 0, showProductImages: false }
  service.sales.seed(10_000)
  // The bench suite has no global set-up: it builds the journey page itself.
  // Both pages are built as the cashier gets them, with React's production
  // build: under the test runner the builds would otherwise take its "test"
  // mode and time React's development checks.
  const mode = process.env.NODE_ENV
  process.env.NODE_ENV = 'production'
  try {
    await buildJourneyPage()
    const input = join(WebRoot, 'journeys/bench/tillBaseline.html')
    await build({ root: join(WebRoot, 'journeys/bench'), base: './', logLevel: 'warn', build: { outDir: join(WebRoot, OutDir), emptyOutDir: true, rolldownOptions: { input } } })
  } finally {
    if (mode === undefined) delete process.env.NODE_ENV
    else process.env.NODE_ENV = mode
  }
  till = await serveJourneyPage(service.origin)
  bare = await serveSite(join(WebRoot, OutDir))
  allowed.push(till.origin, bare.origin)
}, 300_000)

afterAll(async () => {
  await bare.stop()
  await till.stop()
  await service.stop()
})

// Milliseconds from clicking the button to the frame after the page shows
// what it waits for: the cart's total changed, or the completed sale.
const clickToScreen = (button: Locator, until: 'total' | 'completed'): Promise<number> =>
  button.evaluate(async (element, wanted) => {
    const total = () => document.querySelector('[data-testid="cart-total"]')?.textContent ?? ''
    const before = total()
    const completed = () => [...document.querySelectorAll('h1, h2, h3, h4')].some((heading) => heading.textContent.trim() === 'Sale Completed!')
    const done = wanted === 'total' ? () => total() !== before : completed
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve))
    const start = performance.now()
    ;(element as HTMLElement).click()
    while (!done()) await frame()
    await frame()
    return performance.now() - start
  }, until)

const median = (values: readonly number[]): number => {
  const sorted = [...values].sort((a, b) => a - b)
  const middle = Math.floor(sorted.length / 2)
  return sorted.length % 2 === 0 ? (sorted[middle - 1] + sorted[middle]) / 2 : sorted[middle]
}

// Products the till may sell: in stock and not a service.
const isSellable = (n: number): boolean => n % 5 !== 0 && n % 9 !== 0
const sellable = (count: number, from = 1): number[] => {
  const found: number[] = []
  for (let n = from; found.length < count; n += 1) if (isSellable(n)) found.push(n)
  return found
}
const codeOf = (n: number) => `P${String(n).padStart(5, '0')}`

async function scan(page: Page, n: number): Promise<void> {
  const search = page.getByPlaceholder('Search products...')
  await search.fill(codeOf(n))
  await search.press('Enter')
  await expect.poll(() => search.inputValue()).toBe('')
}

// A page in a browser of its own, closed when the run ends.
async function openPage(): Promise<{ page: Page; close: () => Promise<void> }> {
  const { chromium, page } = await openWindowPage({ size: { width: 1280, height: 800 }, timeoutMs: 30_000 })
  return { page, close: () => chromium.close() }
}

// The two sides in turns, so a machine whose speed drifts slows both alike.
async function inTurns(program: () => Promise<number>, baseline: () => Promise<number>): Promise<{ program: number[]; baseline: number[] }> {
  const times = { program: [] as number[], baseline: [] as number[] }
  for (let run = 0; run < Runs; run += 1) {
    times.program.push(await program())
    times.baseline.push(await baseline())
  }
  return times
}

// The machine's load beside each figure: the ratios are only read against it.
const load = (): string => readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')

const report = (what: string, program: number[], baseline: number[]) => {
  const ratio = median(program) / median(baseline)
  console.log(`${what}: till median ${median(program).toFixed(1)} ms, bare React median ${median(baseline).toFixed(1)} ms, ratio ${ratio.toFixed(2)} × (load ${load()})`)
}

// The page's script heap after a collection, in bytes.
async function heapUsed(page: Page): Promise<number> {
  const session = await page.context().newCDPSession(page)
  try {
    await session.send('HeapProfiler.collectGarbage')
    const { usedSize } = await session.send('Runtime.getHeapUsage')
    return usedSize
  } finally {
    await session.detach()
  }
}

// A till of 200 lines (products from 3000 on, outside the full grid's first
// batch) beside the bare page's 200 rows.
async function fullCarts(): Promise<{ page: Page; bare: Page; close: () => Promise<void> }> {
  const [tillPage, barePage] = await Promise.all([openPage(), openPage()])
  const close = () => Promise.all([tillPage.close(), barePage.close()]).then(() => undefined)
  try {
    await openTill(tillPage.page, till.origin, 'ada', /^Add /)
    for (const n of sellable(200, 3000)) await scan(tillPage.page, n)
    await barePage.page.goto(`${bare.origin}/tillBaseline.html?lines=200`)
    return { page: tillPage.page, bare: barePage.page, close }
  } catch (error) {
    await close()
    throw error
  }
}

// Sellable products among the full grid's first tiles, not yet in the cart
// (which holds products from 3000 on): the grid is sorted by name.
async function fromFullGrid(page: Page, count: number): Promise<number[]> {
  const names = await page.getByRole('list', { name: 'Products' }).getByRole('button', { name: /^Add / }).evaluateAll((buttons) => buttons.map((button) => button.textContent))
  const numbers = names.map((name) => Number(/#(\d+) /.exec(name)?.[1] ?? '0')).filter((n) => n > 0 && n < 3000 && isSellable(n))
  expect(numbers.length).toBeGreaterThanOrEqual(count)
  return numbers.slice(0, count)
}

const addsALine = async (narrowed: boolean) => {
  const carts = await fullCarts()
  try {
    const { page } = carts
    const search = page.getByPlaceholder('Search products...')
    let adds = sellable(Runs)
    if (!narrowed) {
      await search.fill('')
      await page.getByRole('list', { name: 'Products' }).getByRole('button', { name: /^Add / }).nth(Runs).waitFor({ state: 'attached' })
      adds = await fromFullGrid(page, Runs)
    }
    const times = await inTurns(
      async () => {
        const n = adds.shift() ?? 0
        if (narrowed) await search.fill(codeOf(n))
        const tile = page.getByRole('button', { name: new RegExp(`^Add .*#${String(n)} `) })
        // The cashier clicks a tile in view.
        await tile.scrollIntoViewIfNeeded()
        return clickToScreen(tile, 'total')
      },
      () => clickToScreen(carts.bare.getByRole('button', { name: 'Add line' }), 'total'),
    )
    report(`adding a line to a 200-line cart, ${narrowed ? 'the grid narrowed to the tile' : 'the tile clicked in the full grid'}`, times.program, times.baseline)
    expect(await page.getByRole('list', { name: 'Cart lines' }).getByRole('listitem').count()).toBe(200 + Runs)
  } finally {
    await carts.close()
  }
}

it('adds a line to a 200-line cart, the tile clicked in the full grid', () => addsALine(false), 600_000)

it('adds a line to a 200-line cart, the grid narrowed to the tile', () => addsALine(true), 600_000)

// Milliseconds from the search field taking the text to the frame after the
// one whose first tile is a match.
const typeToScreen = (page: Page, text: string): Promise<number> =>
  page.getByPlaceholder('Search products...').evaluate(async (element, value) => {
    const input = element as HTMLInputElement
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve))
    const first = () => document.querySelector('ul[aria-label="Products"] button')?.textContent.toLowerCase() ?? ''
    const start = performance.now()
    // The setter React watches, so the input event carries the new value.
    Reflect.set(HTMLInputElement.prototype, 'value', value, input)
    input.dispatchEvent(new Event('input', { bubbles: true }))
    while (!first().includes(value)) await frame()
    await frame()
    return performance.now() - start
  }, text)

// Each word matches hundreds of products and none of the last word's: the
// 100 tiles shown are all replaced.
const Words = ['rice', 'milk', 'soap', 'tea', 'salt', 'juice', 'flour', 'soda']

it('replaces the shown tiles on a search keystroke, 10,000 products', async () => {
  const [tillPage, barePage] = await Promise.all([openPage(), openPage()])
  try {
    const page = tillPage.page
    await openTill(page, till.origin, 'ada', /^Add /)
    await barePage.page.goto(`${bare.origin}/tillBaseline.html?tiles=10000`)
    let turn = 0
    const next = () => Words[turn++ % Words.length]
    const times = await inTurns(
      () => typeToScreen(page, next()),
      () => typeToScreen(barePage.page, Words[(turn - 1) % Words.length]),
    )
    report('a search keystroke replacing the 100 tiles shown', times.program, times.baseline)
    expect(await page.getByRole('list', { name: 'Products' }).getByRole('button', { name: /^Add / }).count()).toBeGreaterThanOrEqual(100)
  } finally {
    await Promise.all([tillPage.close(), barePage.close()])
  }
}, 600_000)

it('holds 200 cart lines in a script heap near the bare list’s', async () => {
  const [tillPage, barePage] = await Promise.all([openPage(), openPage()])
  try {
    const page = tillPage.page
    await openTill(page, till.origin, 'ada', /^Add /)
    await barePage.page.goto(`${bare.origin}/tillBaseline.html?lines=0`)
    const empty = { program: await heapUsed(page), baseline: await heapUsed(barePage.page) }
    for (const n of sellable(200, 3000)) await scan(page, n)
    const add = barePage.page.getByRole('button', { name: 'Add line' })
    for (let line = 0; line < 200; line += 1) await add.click()
    const full = { program: await heapUsed(page), baseline: await heapUsed(barePage.page) }
    const lineElements = await page.getByRole('list', { name: 'Cart lines' }).getByRole('listitem').first().evaluate((line) => line.querySelectorAll('*').length + 1)
    const mb = (bytes: number) => `${(bytes / 1_048_576).toFixed(1)} MB`
    const grown = { program: full.program - empty.program, baseline: full.baseline - empty.baseline }
    console.log(
      [
        `script heap with 200 cart lines: till ${mb(full.program)}, bare React ${mb(full.baseline)}, ratio ${(full.program / full.baseline).toFixed(2)} × (load ${load()})`,
        `grown by the 200 lines: till ${mb(grown.program)}, bare React ${mb(grown.baseline)}; a cart line is ${String(lineElements)} elements`,
      ].join('\n'),
    )
    expect(await page.getByRole('list', { name: 'Cart lines' }).getByRole('listitem').count()).toBe(200)
  } finally {
    await Promise.all([tillPage.close(), barePage.close()])
  }
}, 600_000)

it('completes a sale paid in cash', async () => {
  const [tillPage, barePage] = await Promise.all([openPage(), openPage()])
  try {
    const page = tillPage.page
    await openTill(page, till.origin, 'ada', /^Add /)
    let run = 0
    const sell = async (): Promise<number> => {
      for (const n of sellable(3, 100 + run * 7)) await scan(page, n)
      run += 1
      await page.getByRole('button', { name: /^Checkout/ }).click()
      const due = Number((await page.getByTestId('checkout-total').textContent())?.replace(/[^\d.]/g, ''))
      await page.getByRole('button', { name: 'Cash', exact: true }).click()
      await page.keyboard.type(String(Math.ceil(due)))
      await page.getByRole('dialog', { name: 'Cash Payment' }).getByRole('button', { name: 'Submit' }).click()
      const time = await clickToScreen(page.getByRole('button', { name: 'Complete Sale' }), 'completed')
      await page.getByRole('button', { name: 'New Sale' }).click()
      return time
    }
    // One sale first, uncounted, gives the bare page the request the till sends.
    await sell()
    const sent = service.requests.find((request) => request.method === 'POST' && request.path === '/sales')
    expect(sent).toBeDefined()
    const Forwarded = /^(authorization|content-type|businessid|outletid|deviceid|deployment|x-.*)$/i
    const headers = Object.fromEntries(Object.entries(sent?.headers ?? {}).filter(([name, value]) => Forwarded.test(name) && typeof value === 'string')) as Record<string, string>
    await barePage.page.goto(`${bare.origin}/tillBaseline.html?sale=1`)
    await barePage.page.evaluate((sale) => { window.benchSale = sale }, { url: `${service.origin}/sales`, headers, body: JSON.parse(sent?.body ?? '{}') as Record<string, unknown> })
    const bareSale = async (): Promise<number> => {
      const time = await clickToScreen(barePage.page.getByRole('button', { name: 'Complete Sale' }), 'completed')
      await barePage.page.getByRole('button', { name: 'New Sale' }).click()
      return time
    }
    const times = await inTurns(sell, bareSale)
    report('completing a sale', times.program, times.baseline)
    expect(service.sales.book.sales.length).toBe(2 * Runs + 1)
  } finally {
    await Promise.all([tillPage.close(), barePage.close()])
  }
}, 600_000)
