import { afterEach, describe, expect, it } from 'vitest'
import { existsSync, mkdtempSync, rmSync, statSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { startDemoService, type DemoService } from '../fakeService/demoService.ts'
import { ShopStoreId } from '../fakeService/demoStock.ts'
import { stockAt } from '../../src/test/business/stockBook.ts'

// The demonstration's service: its dashboard counts its own records, and
// stopped and started again, as `scripts/demo-service.sh stop` and `start`
// do, it keeps the day it held.

const folder = mkdtempSync(join(tmpdir(), 'quillmar-demo-day-'))
const dayFile = join(folder, 'business-day.json')
let running: DemoService | null = null

afterEach(async () => {
  await running?.stop()
  running = null
})

const start = async (): Promise<DemoService> => (running = await startDemoService(['http://127.0.0.1'], 0, dayFile))

async function restart(): Promise<DemoService> {
  await running?.stop()
  return start()
}

const sale = (reference: string) => ({ uniqueReference: reference, storeId: ShopStoreId, items: [{ itemId: 1, type: 0, quantity: 1, price: 137 }], payments: [{ type: 0, amount: 137 }] })

describe('the demonstration service across a restart', () => {
  it('starts a fresh day with no file, and keeps its sales, stock and cash records after a restart', async () => {
    rmSync(dayFile, { force: true })
    const first = await start()
    expect(first.service.sales.book.sales).toEqual([])
    const stockOf = (demo: DemoService): number => (demo.service.sales.stock === null ? Number.NaN : stockAt(demo.service.sales.stock, 1, ShopStoreId))
    const stockBefore = stockOf(first)
    first.service.sales.book.record(sale('ref-1'), 'online', Date.now())
    first.service.screens.cash.evacuations.push({ staffId: 4, date: '2026-12-17', amount: 1000, isPurchase: false })

    const second = await restart()
    expect(statSync(dayFile).mode & 0o777).toBe(0o600)
    expect(second.service.sales.book.sales.map((kept) => kept.receiptNo)).toEqual(['R000001'])
    expect(stockOf(second)).toBe(stockBefore - 1)
    expect(second.service.screens.cash.evacuations).toEqual([{ staffId: 4, date: '2026-12-17', amount: 1000, isPurchase: false }])
    expect(existsSync(`${dayFile}.tmp`)).toBe(false)
  })

  it('gives a sale uploaded after the restart a new receipt number, and knows a sale it already holds', async () => {
    rmSync(dayFile, { force: true })
    const first = await start()
    first.service.sales.book.record(sale('ref-1'), 'online', Date.now())
    first.service.sales.book.record(sale('ref-2'), 'online', Date.now())

    const second = await restart()
    const offline = second.service.sales.book.record({ ...sale('offline-3'), offlineReceiptNo: 'O1-3' }, 'offline', Date.now())
    expect('sale' in offline && offline.sale.receiptNo).toBe('R000003')
    const again = second.service.sales.book.record(sale('ref-2'), 'online', Date.now())
    expect('repeated' in again && again.repeated).toBe(true)
    expect(second.service.sales.book.sales).toHaveLength(3)
  })
})

describe('the demonstration dashboard', () => {
  it('opens on an empty day and counts the day\'s own sales', async () => {
    rmSync(dayFile, { force: true })
    const { service } = await start()
    const response = await fetch(`${service.origin}/dashboard/overview`)
    expect(((await response.json()) as { data: Record<string, number> }).data).toMatchObject({ todayTransactions: 0, yesterdayTransactions: 0, productsSoldToday: 0, itemsSoldToday: 0, lowStockItems: 0, pendingRefunds: 0 })
    service.sales.book.record(sale('ref-1'), 'online', Date.now())
    service.sales.book.record({ ...sale('ref-2'), items: [{ itemId: 1, type: 0, quantity: 2, price: 137 }, { itemId: 2, type: 0, quantity: 1, price: 90 }] }, 'online', Date.now())
    service.sales.book.record(sale('ref-3'), 'online', Date.now() - 86_400_000)
    expect(service.screens.overview).toMatchObject({ todayTransactions: 2, yesterdayTransactions: 1, productsSoldToday: 2, itemsSoldToday: 4 })
  })
})
