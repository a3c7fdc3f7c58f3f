import { HttpResponse } from 'msw'
import { setupServer } from 'msw/node'
import { afterAll, beforeAll, expect, it, vi } from 'vitest'
import { fakeUploadService } from './fakeUploadService.ts'
import type { RecoveryBridge } from './offlineRecoveryBridge.ts'
import type { OfflineSalesQueueApi } from './offlineSalesQueue.ts'
import { uploadThroughApi, type Upload } from './offlineUpload.ts'
import { fakeRecoveryFiles, freshDatabase, makeQueue, sale, testPage } from './testQueue.ts'

// Many sales through faults and crashes: every sale must reach the service
// exactly once and leave nothing behind. By hand with a larger count:
//   QUILLMAR_RELIABILITY_SALES=1000 npx vitest run src/shared/offlineSales/offlineSalesReliability.test.ts
const node = globalThis as unknown as { process: { env: Record<string, string | undefined> }; setImmediate: (callback: () => void) => void }
const Sales = Number(node.process.env.QUILLMAR_RELIABILITY_SALES ?? '60')
const Seed = Number(node.process.env.QUILLMAR_RELIABILITY_SEED ?? '20261216')
// One turn of the event loop, past the database's own scheduling.
const turn = (): Promise<void> =>
  new Promise((resolve) => {
    node.setImmediate(resolve)
  })

// A small seeded generator, so that a failing run can be repeated.
function seeded(seed: number): () => number {
  let state = seed >>> 0
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0
    return state / 2 ** 32
  }
}

const service = fakeUploadService()
const server = setupServer(...service.handlers)
beforeAll(() => {
  server.listen({ onUnhandledRequest: 'error' })
})
afterAll(() => {
  server.close()
})

const never = <T>(): Promise<T> => new Promise<T>(() => undefined)
type Fault = 'none' | 'drop' | 'apply-then-drop' | '500' | 'timeout' | '413'

it(`uploads ${String(Sales)} sales exactly once through random faults and kills`, async () => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
  for (const level of ['error', 'warn', 'info'] as const) vi.spyOn(console, level).mockImplementation(() => undefined)
  await freshDatabase()
  const random = seeded(Seed)
  const page = testPage()
  const host = fakeRecoveryFiles()
  const counts: Record<Fault | 'kills' | 'passes', number> = { none: 0, drop: 0, 'apply-then-drop': 0, '500': 0, timeout: 0, '413': 0, kills: 0, passes: 0 }
  let faulty = true

  const pickFault = (path: string): Fault => {
    if (!faulty) return 'none'
    const draw = random()
    if (draw < 0.4) return 'none'
    if (draw < 0.52) return 'drop'
    if (draw < 0.66) return 'apply-then-drop'
    if (draw < 0.78) return '500'
    if (draw < 0.9) return 'timeout'
    return path.endsWith('/batch') ? '413' : 'none'
  }

  const faultyUpload: Upload = async (path, body, timeoutMs) => {
    const fault = pickFault(path)
    counts[fault] += 1
    if (fault === 'drop') throw new Error('Network error: Unable to connect to server')
    if (fault === 'apply-then-drop') service.applyThenDrop()
    if (fault === '500') service.answerWith(() => HttpResponse.json({ title: 'Server error' }, { status: 500 }))
    if (fault === '413') service.answerWith((answered) => (answered.endsWith('/batch') ? HttpResponse.json({}, { status: 413 }) : null))
    try {
      const reply = await uploadThroughApi(path, body, timeoutMs)
      if (fault === 'timeout') throw new Error('The server did not answer in time. The sale is retained for retry.')
      return reply
    } finally {
      service.answerWith(null)
    }
  }

  // A page load whose program can be killed: from then on nothing it starts
  // reaches the service or the host, as when the process is gone.
  function startPage(): { queue: OfflineSalesQueueApi; kill: () => void } {
    let alive = true
    const guarded =
      <A extends unknown[], R>(call: (...args: A) => Promise<R>) =>
      (...args: A): Promise<R> =>
        alive ? call(...args) : never<R>()
    const bridge: RecoveryBridge = { save: guarded(host.bridge.save), load: guarded(host.bridge.load), remove: guarded(host.bridge.remove) }
    const { queue } = makeQueue(page, bridge, { upload: guarded(faultyUpload), random })
    return {
      queue,
      kill: () => {
        alive = false
        counts.kills += 1
      },
    }
  }

  let current = startPage()
  await current.queue.init()
  const queued = new Set<string>()
  for (let index = 0; index < Sales; index += 1) {
    const record = await current.queue.queueSale(sale(`sale-${String(index)}`))
    queued.add(record.offlineReceiptNo)
    page.nowMs += Math.floor(random() * 20_000)
    if (random() < 0.3) {
      counts.passes += 1
      const pass = current.queue.syncAll()
      // Let the pass run for a few turns, sometimes to its end.
      for (let turns = Math.floor(random() * 40); turns > 0; turns -= 1) await turn()
      if (random() < 0.25) {
        current.kill()
        current = startPage()
        await current.queue.init()
      } else {
        await Promise.race([pass, turn()])
      }
    }
  }

  // The network heals; the till stays on until everything is uploaded.
  faulty = false
  current.kill()
  current = startPage()
  await current.queue.init()
  for (let round = 0; round < 20 && (await current.queue.getAllSales()).length > 0; round += 1) {
    page.nowMs += 11 * 60_000
    await current.queue.syncAll()
  }

  const heldReceipts = [...service.held.values()].map((held) => held.offlineReceiptNo)
  const summary = {
    sales: Sales,
    held: service.held.size,
    distinctReceipts: new Set(heldReceipts).size,
    deviceRecords: (await current.queue.getAllSales()).length,
    recoveryFiles: host.files.size,
    uploads: service.calls.length,
    ...counts,
  }
  console.log('offline sales reliability run:', JSON.stringify(summary))
  expect(summary).toMatchObject({ held: Sales, distinctReceipts: Sales, deviceRecords: 0, recoveryFiles: 0 })
  expect(new Set(heldReceipts)).toEqual(queued)
  vi.useRealTimers()
}, 600_000)
