import { HttpResponse } from 'msw'
import { setupServer } from 'msw/node'
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'
import { fakeUploadService } from './fakeUploadService.ts'
import type { OfflineSaleRecord } from './offlineSaleRecord.ts'
import { fakeRecoveryFiles, freshDatabase, makeQueue, sale, testPage, type TestPage } from './testQueue.ts'

const service = fakeUploadService()
const server = setupServer(...service.handlers)
let page: TestPage
let host: ReturnType<typeof fakeRecoveryFiles>

beforeAll(() => {
  server.listen({ onUnhandledRequest: 'error' })
})
afterAll(() => {
  server.close()
})
beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
  for (const level of ['error', 'warn', 'info'] as const) vi.spyOn(console, level).mockImplementation(() => undefined)
  await freshDatabase()
  service.held.clear()
  service.calls.length = 0
  service.answerWith(null)
  page = testPage()
  host = fakeRecoveryFiles()
})
afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

const Texts = {
  identity: 'Business, outlet and device identity are required to safely save an offline sale.',
  clock: 'Offline sales unavailable. Connect to the internet to revalidate sales.',
  recoveryCopy: 'Sale saved locally, but its recovery copy failed. Keep Quillmar open and connect to upload.',
  recoveryStorage: 'Offline recovery storage could not be read. Do not clear application data; contact support.',
  ownership: 'Sale retained: sign in to its original business and outlet. Older sales require ownership confirmation in Pending Sales.',
  notConfirmed: 'Server did not confirm storage of this receipt. The sale is retained for retry.',
  stale: 'Previous sync did not complete. Queued for retry.',
  notAccepted: 'Sale was not accepted by the backend.',
}

describe('capturing a sale', () => {
  it.each([
    { name: 'no outlet', identity: { BusinessId: 'acme', DeviceId: 'till-1' }, capturedAt: undefined, error: Texts.identity },
    { name: 'no device', identity: { BusinessId: 'acme', OutletId: '4', DeviceId: '' }, capturedAt: undefined, error: Texts.identity },
    { name: 'no business', identity: { BusinessId: '', OutletId: '4', DeviceId: 'till-1' }, capturedAt: undefined, error: Texts.identity },
    {
      name: 'an untrusted clock',
      identity: undefined,
      capturedAt: () => {
        throw new Error(Texts.clock)
      },
      error: Texts.clock,
    },
  ])('is refused with $name and stores nothing', async ({ identity, capturedAt, error }) => {
    if (identity) page.identity = identity
    const { queue } = makeQueue(page, host.bridge, capturedAt ? { capturedAt } : {})
    await expect(queue.queueSale(sale())).rejects.toThrow(error)
    expect(await queue.getAllSales()).toEqual([])
    expect(host.files.size).toBe(0)
  })

  it('stores the record, backs it up whole and raises "queued"', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const events: string[] = []
    queue.subscribe((event) => events.push(event))
    const record = await queue.queueSale(sale(), { totals: { grandTotal: 1000 }, items: 1 })
    expect(record.id).toMatch(/^O1797415200000-[0-9A-Z]{1,8}$/)
    expect(record).toMatchObject({
      offlineReceiptNo: record.id,
      status: 'queued',
      timestamp: '2026-12-16T11:00:00.000',
      syncAttempts: 0,
      lastSyncAttempt: null,
      lastError: null,
      owner: { businessId: 'acme', outletId: '4', deviceId: 'till-1' },
      meta: { totals: { grandTotal: 1000 }, items: 1 },
      requestPayload: {
        offlineReceiptNo: record.id,
        offlineCapturedAt: '2026-12-16T11:00:00.000',
        offlineCapturedBy: { id: 7, username: 'ada' },
        uniqueReference: record.id,
      },
    })
    expect(await queue.getSaleById(record.id)).toEqual(record)
    expect(host.files.get(record.id)).toEqual(record)
    expect(queue.pendingCaptureCount()).toBe(1)
    expect(events).toEqual(['queued'])
  })

  it("keeps the payload's own reference, capture time and cashier", async () => {
    const { queue } = makeQueue(page, host.bridge)
    const own = { ...sale('attempt-1'), offlineCapturedAt: '2026-12-16T09:59:00', offlineCapturedBy: { id: 9, username: 'bo' } }
    const record = await queue.queueSale(own)
    expect(record.requestPayload).toMatchObject({
      uniqueReference: 'attempt-1',
      offlineCapturedAt: '2026-12-16T09:59:00',
      offlineCapturedBy: { id: 9, username: 'bo' },
    })
    expect(record.timestamp).toBe('2026-12-16T09:59:00')
  })

  it('fingerprints items, payments, customer and reference as a signed base-36 string hash', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const record = await queue.queueSale({ items: [], payments: [], customer: null, uniqueReference: 'r' })
    let hash = 0
    for (const unit of '{"items":[],"payments":[],"customer":null,"uniqueReference":"r"}') hash = (hash * 31 + unit.charCodeAt(0)) | 0
    expect(record.hash).toBe(hash.toString(36))
  })

  it('counts a sale whose recovery copy failed as captured, with the warning', async () => {
    host.fail.save = true
    const { queue } = makeQueue(page, host.bridge)
    const events: [string, unknown][] = []
    queue.subscribe((event, data) => events.push([event, data]))
    const record = await queue.queueSale(sale())
    expect(await queue.getSaleById(record.id)).not.toBeNull()
    expect(queue.getRecoveryWarning()).toBe(Texts.recoveryCopy)
    expect(events).toEqual([
      ['recovery-warning', { message: Texts.recoveryCopy }],
      ['queued', record],
    ])
  })

  it('never overwrites a stored sale with the same number', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const first = await queue.queueSale(sale('first'))
    await expect(queue.queueSale(sale('second'))).rejects.toThrow()
    const stored = await queue.getAllSales()
    expect(stored).toHaveLength(1)
    expect(stored[0]).toEqual(first)
  })
})

function storedSale(id: string, changes: Partial<OfflineSaleRecord> = {}): OfflineSaleRecord {
  return {
    id,
    offlineReceiptNo: id,
    requestPayload: { ...sale(), offlineReceiptNo: id, uniqueReference: `ref-${id}` },
    meta: {},
    owner: { businessId: 'acme', outletId: '4', deviceId: 'till-1' },
    status: 'queued',
    timestamp: '2026-12-16T09:00:00',
    syncAttempts: 0,
    lastSyncAttempt: null,
    lastError: null,
    hash: '0',
    ...changes,
  }
}

describe('restoring at start', () => {
  it('brings back the sales the store lacks as queued, keeps the stored ones and backs every record up', async () => {
    const first = makeQueue(page, host.bridge).queue
    const kept = await first.queueSale(sale('kept'))
    const updatedKept = await first.updateSale(kept.id, { lastError: 'as stored' })
    const lost = storedSale('O1-LOST', { status: 'syncing', syncAttempts: 3, lastSyncAttempt: '2026-12-16T09:58:00Z' })
    host.files.set(lost.id, lost)
    host.files.set(kept.id, { ...kept, meta: { stale: true } })
    host.unreadable.push('O2-A.tmp', 'O3-B.json')
    const { queue } = makeQueue(page, host.bridge)
    await queue.init()
    expect(await queue.getSaleById(lost.id)).toEqual({ ...lost, status: 'queued', lastSyncAttempt: null })
    expect(await queue.getSaleById(kept.id)).toEqual(updatedKept)
    expect(queue.getRecoveryWarning()).toBe('2 offline recovery files are unreadable. They are retained; contact support.')
    expect(host.bridge.remove).not.toHaveBeenCalled()
    expect(queue.pendingCaptureCount()).toBe(2)
    expect(vi.mocked(host.bridge.save).mock.calls.map(([saved]) => (saved as OfflineSaleRecord).id).sort()).toEqual(
      expect.arrayContaining([kept.id, lost.id]),
    )
  })

  it('restores a sale listed twice (finished and temporary file) once', async () => {
    const lost = storedSale('O1-TWICE')
    host.bridge.load = () => Promise.resolve({ sales: [lost, { ...lost }], unreadable: [] })
    const { queue } = makeQueue(page, host.bridge)
    await queue.init()
    expect(await queue.getAllSales()).toHaveLength(1)
    expect(queue.getRecoveryWarning()).toBeNull()
  })

  it('warns when the host files cannot be read, and the queue still starts', async () => {
    host.fail.load = true
    const { queue } = makeQueue(page, host.bridge)
    await queue.init()
    expect(queue.getRecoveryWarning()).toBe(Texts.recoveryStorage)
    expect(await queue.queueSale(sale())).toMatchObject({ status: 'queued' })
  })

  it('is memoised', async () => {
    const { queue } = makeQueue(page, host.bridge)
    await Promise.all([queue.init(), queue.init()])
    await queue.init()
    expect(host.bridge.load).toHaveBeenCalledTimes(1)
  })
})

const StartMs = testPage().nowMs
const minutesAgo = (minutes: number): string => new Date(StartMs - minutes * 60_000).toISOString()

async function seed(queue: ReturnType<typeof makeQueue>['queue'], records: OfflineSaleRecord[]): Promise<void> {
  host.bridge.load = () => Promise.resolve({ sales: records, unreadable: [] })
  await queue.init()
  for (const record of records) await queue.updateSale(record.id, record)
}

describe('claims', () => {
  it.each([
    { status: 'queued', lastSyncAttempt: null, claimed: true },
    { status: 'failed', lastSyncAttempt: minutesAgo(1), claimed: true },
    { status: 'conflict', lastSyncAttempt: minutesAgo(1), claimed: true },
    { status: 'syncing', lastSyncAttempt: minutesAgo(4), claimed: false },
    { status: 'syncing', lastSyncAttempt: minutesAgo(6), claimed: true },
    { status: 'syncing', lastSyncAttempt: null, claimed: true },
    { status: 'syncing', lastSyncAttempt: 'yesterday', claimed: true },
  ] as const)('a $status record claimed at $lastSyncAttempt: $claimed', async ({ status, lastSyncAttempt, claimed }) => {
    const { queue } = makeQueue(page, host.bridge)
    await seed(queue, [storedSale('O1-A', { status, lastSyncAttempt, syncAttempts: 2 })])
    const result = await queue.claimSale('O1-A')
    if (!claimed) {
      expect(result).toBeNull()
      return
    }
    expect(result).toMatchObject({ status: 'syncing', syncAttempts: 3, lastSyncAttempt: new Date(page.nowMs).toISOString() })
  })

  it('lets one of two tabs claim a sale', async () => {
    const one = makeQueue(page, host.bridge).queue
    const two = makeQueue(page, host.bridge).queue
    await seed(one, [storedSale('O1-A')])
    const claims = await Promise.all([one.claimSale('O1-A'), two.claimSale('O1-A')])
    expect(claims.filter((claim) => claim !== null)).toHaveLength(1)
  })

  it('counts a stale claim as queued, with its reason', async () => {
    const { queue } = makeQueue(page, host.bridge)
    await seed(queue, [
      storedSale('O1-A', { status: 'syncing', lastSyncAttempt: minutesAgo(6) }),
      storedSale('O1-B', { status: 'syncing', lastSyncAttempt: minutesAgo(1) }),
      storedSale('O1-C', { status: 'failed' }),
      storedSale('O1-D', { status: 'conflict' }),
    ])
    expect(await queue.getQueueCounts()).toEqual({ queued: 1, syncing: 1, failed: 1, conflict: 1, total: 4 })
    expect(await queue.getSaleById('O1-A')).toMatchObject({ status: 'queued', lastError: Texts.stale })
  })
})

const problem = (status: number, body: Record<string, unknown>) => () => HttpResponse.json(body, { status })

describe('uploading one sale', () => {
  it.each([
    { name: 'completed with its receipt', reply: (id: string) => ({ status: 'completed', offlineReceiptNo: id }) },
    { name: 'received with its receipt', reply: (id: string) => ({ status: 'received', offlineReceiptNo: id }) },
  ])('removes the record and its file when $name', async ({ reply }) => {
    const { queue, notifyInventoryChanged } = makeQueue(page, host.bridge)
    const record = await queue.queueSale(sale())
    service.answerWith(() => HttpResponse.json({ success: true, data: reply(record.id) }))
    const events: string[] = []
    queue.subscribe((event) => events.push(event))
    expect(await queue.syncSale(record)).toEqual({ success: true, response: reply(record.id) })
    expect(await queue.getAllSales()).toEqual([])
    expect(host.files.has(record.id)).toBe(false)
    expect(events).toEqual(['updated', 'removed', 'synced'])
    expect(notifyInventoryChanged).toHaveBeenCalledTimes(1)
    expect(queue.pendingCaptureCount()).toBe(0)
  })

  it('sends the upload body: the receipt, capture time, reference and the sync flag', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const record = await queue.queueSale(sale())
    await queue.syncSale(record)
    expect(service.calls).toEqual([
      {
        path: '/sales/submit-offline',
        body: { ...record.requestPayload, isOfflineSync: true },
      },
    ])
  })

  it.each([
    { name: 'a completed reply without a receipt', answer: () => HttpResponse.json({ success: true, data: { status: 'completed' } }), error: Texts.notConfirmed },
    {
      name: "another sale's receipt",
      answer: () => HttpResponse.json({ success: true, data: { status: 'completed', offlineReceiptNo: 'O9-OTHER' } }),
      error: Texts.notConfirmed,
    },
    { name: 'a pending status', answer: (id: string) => HttpResponse.json({ success: true, data: { status: 'pending', offlineReceiptNo: id } }), error: Texts.notConfirmed },
    { name: 'the first error of a refusal', answer: problem(422, { errors: [{ message: 'Stock is short' }], title: 'Invalid' }), error: 'Stock is short', status: 422 },
    { name: 'the title of a refusal', answer: problem(409, { title: 'Till closed', message: 'm' }), error: 'Till closed', status: 409 },
    { name: 'the message of a refusal', answer: problem(500, { message: 'Database busy' }), error: 'Database busy', status: 500 },
    { name: 'a bare refusal', answer: problem(503, {}), error: 'HTTP 503', status: 503 },
    { name: 'a refusal titled only with its status word', answer: problem(409, { title: 'Conflict', message: 'Till closed' }), error: 'Till closed', status: 409 },
    { name: 'a refusal that says nothing but its status word', answer: problem(503, { title: 'Service Unavailable' }), error: 'HTTP 503', status: 503 },
    { name: 'an expired session', answer: problem(401, { title: 'Unauthorized' }), error: 'Session expired — please log in again to sync this sale', status: 401 },
    { name: 'a dropped connection', answer: () => HttpResponse.error(), error: 'Network error: Unable to connect to server' },
  ])('keeps the sale failed with a retry on $name', async ({ answer, error, status }) => {
    const { queue } = makeQueue(page, host.bridge)
    const record = await queue.queueSale(sale())
    service.answerWith(() => answer(record.id))
    const result = await queue.syncSale(record)
    expect(result).toEqual({ success: false, error, ...(status ? { status } : {}) })
    expect(await queue.getSaleById(record.id)).toMatchObject({ status: 'failed', lastError: error, syncAttempts: 1 })
    expect(host.files.has(record.id)).toBe(true)
    expect(vi.getTimerCount()).toBe(1)
  })

  it('keeps a sale of another outlet without sending it', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const record = await queue.queueSale(sale())
    page.identity = { ...page.identity, OutletId: '5' }
    expect(await queue.syncSale(record)).toEqual({ success: false, error: Texts.ownership })
    expect(await queue.getSaleById(record.id)).toMatchObject({ status: 'failed', lastError: Texts.ownership })
    expect(service.calls).toEqual([])
  })

  it('sends nothing and claims nothing without a session', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const record = await queue.queueSale(sale())
    page.session = false
    expect(await queue.syncSale(record)).toMatchObject({ success: false, skipped: true })
    expect(await queue.getSaleById(record.id)).toMatchObject({ status: 'queued', syncAttempts: 0 })
    expect(service.calls).toEqual([])
  })

  it('shares one upload between two callers of the same sale', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const record = await queue.queueSale(sale())
    const [one, two] = await Promise.all([queue.syncSale(record), queue.syncSale(record)])
    expect(one).toBe(two)
    expect(service.calls).toHaveLength(1)
  })

  it('skips a sale another caller has claimed', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const record = await queue.queueSale(sale())
    await queue.claimSale(record.id)
    expect(await queue.syncSale(record)).toEqual({ success: true, skipped: true })
    expect(service.calls).toEqual([])
  })
})

describe('uploading a batch', () => {
  const result = (record: OfflineSaleRecord, status = 'completed') => ({ status, offlineReceiptNo: record.offlineReceiptNo })

  it('matches results by receipt number, then by reference, and needs the receipt number in either', async () => {
    const { queue, notifyInventoryChanged } = makeQueue(page, host.bridge)
    const [a, b, c, d] = [storedSale('O1-A'), storedSale('O1-B'), storedSale('O1-C'), storedSale('O1-D')]
    await seed(queue, [a, b, c, d])
    service.answerWith(() =>
      HttpResponse.json({
        success: true,
        data: {
          results: [
            result(b),
            { uniqueReference: 'ref-O1-A', ...result(a) },
            { uniqueReference: 'ref-O1-C', status: 'completed' },
            { offlineReceiptNo: 'O1-D', status: 'rejected', error: 'Price changed' },
          ],
        },
      }),
    )
    const totals = await queue.syncBatch([a, b, c, d])
    expect(totals.successful).toBe(2)
    expect(totals.failed).toBe(2)
    expect((await queue.getAllSales()).map((record) => [record.id, record.status, record.lastError])).toEqual([
      ['O1-C', 'failed', Texts.notAccepted],
      ['O1-D', 'failed', 'Price changed'],
    ])
    expect(notifyInventoryChanged).toHaveBeenCalledTimes(1)
  })

  it('marks a missing result failed with the fixed text', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const a = storedSale('O1-A')
    await seed(queue, [a])
    service.answerWith(() => HttpResponse.json({ success: true, data: {} }))
    await queue.syncBatch([a])
    expect(await queue.getSaleById('O1-A')).toMatchObject({ status: 'failed', lastError: Texts.notAccepted })
  })

  it.each([400, 413])('marks every sale failed on %i and then uploads each alone', async (status) => {
    const { queue } = makeQueue(page, host.bridge)
    const records = [storedSale('O1-A'), storedSale('O1-B')]
    await seed(queue, records)
    service.answerWith((path) => (path.endsWith('/batch') ? HttpResponse.json({ title: 'Payload Too Large' }, { status }) : null))
    const totals = await queue.syncBatch(records)
    expect(totals.successful).toBe(2)
    expect(service.calls.map((call) => call.path)).toEqual(['/sales/submit-offline/batch', '/sales/submit-offline', '/sales/submit-offline'])
    expect(await queue.getAllSales()).toEqual([])
    expect(service.held.size).toBe(2)
  })

  it.each([
    { status: 401, error: 'Session expired - please log in again to sync this sale' },
    { status: 500, error: 'HTTP 500' },
  ])('keeps every sale failed on $status', async ({ status, error }) => {
    const { queue } = makeQueue(page, host.bridge)
    const records = [storedSale('O1-A'), storedSale('O1-B')]
    await seed(queue, records)
    service.answerWith(problem(status, {}))
    const totals = await queue.syncBatch(records)
    expect(totals.failed).toBe(2)
    expect((await queue.getAllSales()).map((record) => [record.status, record.lastError])).toEqual([
      ['failed', error],
      ['failed', error],
    ])
    expect(vi.getTimerCount()).toBe(2)
  })

  it('keeps every sale failed when the connection drops', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const records = [storedSale('O1-A'), storedSale('O1-B')]
    await seed(queue, records)
    service.answerWith(() => HttpResponse.error())
    await queue.syncBatch(records)
    expect((await queue.getAllSales()).map((record) => record.status)).toEqual(['failed', 'failed'])
  })

  it('sets a sale of another outlet aside as a conflict without a timer', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const records = [storedSale('O1-A', { owner: { businessId: 'acme', outletId: '5', deviceId: 'till-1' } }), storedSale('O1-B', { owner: undefined })]
    await seed(queue, records)
    const totals = await queue.syncBatch(records)
    expect(totals).toEqual({ successful: 0, failed: 0, results: [] })
    expect((await queue.getAllSales()).map((record) => [record.status, record.lastError])).toEqual([
      ['conflict', Texts.ownership],
      ['conflict', Texts.ownership],
    ])
    expect(vi.getTimerCount()).toBe(0)
    expect(service.calls).toEqual([])
  })
})

describe('a full pass', () => {
  it('uploads the due sales in slices of ten', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const records = Array.from({ length: 23 }, (_, index) => storedSale(`O1-${String(index).padStart(2, '0')}`))
    await seed(queue, records)
    const events: string[] = []
    queue.subscribe((event) => {
      if (event.startsWith('sync-')) events.push(event)
    })
    const totals = await queue.syncAll()
    expect(totals?.successful).toBe(23)
    expect(service.calls.map((call) => (call.body as { sales: unknown[] }).sales.length)).toEqual([10, 10, 3])
    expect(events).toEqual(['sync-start', 'sync-complete'])
    expect(host.files.size).toBe(0)
  })

  it.each([
    { name: 'failed after one attempt 59 s ago', record: { status: 'failed', syncAttempts: 1, lastSyncAttempt: minutesAgo(59 / 60) }, due: false },
    { name: 'failed after one attempt 60 s ago', record: { status: 'failed', syncAttempts: 1, lastSyncAttempt: minutesAgo(1) }, due: true },
    { name: 'failed after three attempts 3 min ago', record: { status: 'failed', syncAttempts: 3, lastSyncAttempt: minutesAgo(3) }, due: false },
    { name: 'failed after three attempts 4 min ago', record: { status: 'failed', syncAttempts: 3, lastSyncAttempt: minutesAgo(4) }, due: true },
    { name: 'failed after nine attempts 9 min ago', record: { status: 'failed', syncAttempts: 9, lastSyncAttempt: minutesAgo(9) }, due: false },
    { name: 'failed after nine attempts 10 min ago', record: { status: 'failed', syncAttempts: 9, lastSyncAttempt: minutesAgo(10) }, due: true },
    { name: 'queued just now', record: { status: 'queued', syncAttempts: 4, lastSyncAttempt: minutesAgo(0) }, due: true },
    { name: 'a claim 6 min old', record: { status: 'syncing', syncAttempts: 1, lastSyncAttempt: minutesAgo(6) }, due: true },
  ] as const)('uploads a sale $name: $due', async ({ record, due }) => {
    const { queue } = makeQueue(page, host.bridge)
    await seed(queue, [storedSale('O1-A', record)])
    await queue.syncAll()
    expect(service.held.size).toBe(due ? 1 : 0)
  })

  it.each([
    { name: 'offline', online: false, session: true, events: [] },
    { name: 'without a session', online: true, session: false, events: [['sync-skipped', { reason: 'session-expired' }]] },
  ])('sends nothing $name', async ({ online, session, events }) => {
    const { queue } = makeQueue(page, host.bridge)
    await queue.queueSale(sale())
    page.online = online
    page.session = session
    const seen: unknown[] = []
    queue.subscribe((event, data) => seen.push(data === undefined ? [event] : [event, data]))
    expect(await queue.syncAll()).toBeNull()
    expect(seen).toEqual(events)
    expect(service.calls).toEqual([])
  })

  it('uploads every pending sale when asked, those waiting for a retry too, even while it looks offline', async () => {
    const { queue } = makeQueue(page, host.bridge)
    await seed(queue, [storedSale('O1-A', { status: 'failed', syncAttempts: 1, lastSyncAttempt: minutesAgo(0.1) }), storedSale('O1-B')])
    page.online = false
    const totals = await queue.syncAll({ asked: true })
    expect(totals?.successful).toBe(2)
    expect(service.held.size).toBe(2)
  })

  it('runs one pass at a time', async () => {
    const { queue } = makeQueue(page, host.bridge)
    await queue.queueSale(sale())
    const [first, second] = await Promise.all([queue.syncAll(), queue.syncAll()])
    expect(first?.successful).toBe(1)
    expect(second).toBeNull()
  })
})

describe('retries', () => {
  it.each([
    { attempts: 0, random: 0, wait: 60_000 },
    { attempts: 1, random: 0, wait: 60_000 },
    { attempts: 1, random: 0.99999, wait: 71_999 },
    { attempts: 3, random: 0, wait: 240_000 },
    { attempts: 3, random: 0.99999, wait: 287_999 },
    { attempts: 5, random: 0, wait: 600_000 },
    { attempts: 12, random: 0.99999, wait: 719_999 },
  ])('after $attempts attempts with jitter draw $random waits $wait ms', async ({ attempts, random, wait }) => {
    const { queue } = makeQueue(page, host.bridge)
    const record = await queue.queueSale(sale())
    const failed = await queue.updateSale(record.id, { status: 'failed', syncAttempts: attempts })
    page.random = random
    queue.scheduleRetry(failed)
    await vi.advanceTimersByTimeAsync(wait - 1)
    expect(service.calls).toEqual([])
    await vi.advanceTimersByTimeAsync(1)
    await vi.waitFor(() => {
      expect(service.held.size).toBe(1)
    })
  })

  it('does nothing when the timer fires offline, and is cancelled by an acknowledgement', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const record = await queue.queueSale(sale())
    const failed = await queue.updateSale(record.id, { status: 'failed', syncAttempts: 1 })
    queue.scheduleRetry(failed)
    page.online = false
    await vi.advanceTimersByTimeAsync(72_000)
    expect(service.calls).toEqual([])
    page.online = true
    queue.scheduleRetry(failed)
    await queue.syncSale(failed)
    expect(vi.getTimerCount()).toBe(0)
  })
})

describe('nothing lost, nothing twice', () => {
  it('answers a repeat upload of a held sale as completed and lets the record go', async () => {
    const { queue } = makeQueue(page, host.bridge)
    const record = await queue.queueSale(sale())
    service.applyThenDrop()
    await queue.syncSale(record)
    expect(await queue.getSaleById(record.id)).toMatchObject({ status: 'failed' })
    service.answerWith(null)
    page.nowMs += 61_000
    await queue.syncAll()
    expect(service.held.size).toBe(1)
    expect(service.calls.map((call) => (call.body as { sales?: { uniqueReference: unknown }[] }).sales?.[0].uniqueReference ?? (call.body as { uniqueReference: unknown }).uniqueReference)).toEqual([
      record.id,
      record.id,
    ])
    expect(await queue.getAllSales()).toEqual([])
    expect(host.files.size).toBe(0)
  })

  it('never brings back an acknowledged sale whose file removal failed, and removes the file at the next start', async () => {
    const first = makeQueue(page, host.bridge).queue
    const record = await first.queueSale(sale())
    host.fail.remove = true
    await first.syncSale(record)
    expect(await first.getAllSales()).toEqual([])
    expect(host.files.has(record.id)).toBe(true)
    host.fail.remove = false
    const restarted = makeQueue(page, host.bridge).queue
    await restarted.init()
    expect(await restarted.getAllSales()).toEqual([])
    expect(host.files.size).toBe(0)
    const again = makeQueue(page, host.bridge).queue
    await again.init()
    expect(host.bridge.remove).toHaveBeenCalledTimes(2)
    expect(service.held.size).toBe(1)
  })

  it('gives an old record its owner once, from a complete identity', async () => {
    const { queue } = makeQueue(page, host.bridge)
    await seed(queue, [storedSale('O1-A', { owner: undefined })])
    const legacy = (await queue.getSaleById('O1-A')) as OfflineSaleRecord
    page.identity = { BusinessId: 'acme', OutletId: '4' }
    await expect(queue.confirmLegacyOwnership(legacy)).rejects.toThrow('Complete device setup first.')
    page.identity = { BusinessId: 'acme', OutletId: '4', DeviceId: 'till-1' }
    const owned = await queue.confirmLegacyOwnership(legacy)
    expect(owned.owner).toEqual({ businessId: 'acme', outletId: '4', deviceId: 'till-1' })
    expect(await queue.confirmLegacyOwnership(owned)).toBe(owned)
  })
})
