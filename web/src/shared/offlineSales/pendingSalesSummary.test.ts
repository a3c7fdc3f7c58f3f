import { beforeEach, describe, expect, it, vi } from 'vitest'
import type { OfflineSaleRecord } from './offlineSaleRecord.ts'
import { createPendingSalesSummary, type SummaryPorts } from './pendingSalesSummary.ts'

function record(id: string, businessId: string, changes: { amount?: number; payments?: unknown[]; reference?: string; at?: string } = {}): OfflineSaleRecord {
  return {
    id,
    offlineReceiptNo: id,
    requestPayload: { payments: changes.payments ?? [], ...(changes.reference ? { uniqueReference: changes.reference } : {}) },
    meta: changes.amount === undefined ? {} : { totals: { grandTotal: changes.amount } },
    owner: { businessId, outletId: '4', deviceId: 'till-1' },
    status: 'queued',
    timestamp: changes.at ?? '2026-12-16T10:00:00',
    syncAttempts: 0,
    lastSyncAttempt: null,
    lastError: null,
    hash: '0',
  }
}

let ports: SummaryPorts & { records: OfflineSaleRecord[]; server: unknown; business: string }

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  const state = {
    records: [] as OfflineSaleRecord[],
    server: [] as unknown,
    business: 'acme',
  }
  ports = Object.assign(state, {
    readRecords: () => Promise.resolve(state.records),
    recoveryWarning: () => null,
    businessId: () => state.business,
    online: () => true,
    hasSession: () => true,
    listServer: () => (state.server instanceof Error ? Promise.reject(state.server) : Promise.resolve(state.server)),
    storage: () => localStorage,
  })
})

describe('the pending-sales summary', () => {
  it('starts loading with nothing counted', () => {
    expect(createPendingSalesSummary(ports).getSnapshot()).toMatchObject({ loading: true, deviceCount: 0, businessId: null, oldestAt: null })
  })

  it('counts a sale of another business on the device but not in this business amount', async () => {
    ports.records = [record('O1-A', 'other', { amount: 500 })]
    expect(await createPendingSalesSummary(ports).refresh()).toMatchObject({ deviceCount: 1, deviceAmount: 0, otherBusinessCount: 1, loading: false })
  })

  it("adds the device's and the server's figures, and drops local sales the server already holds", async () => {
    ports.records = [
      record('O1-A', 'acme', { amount: 1200, at: '2026-12-16T09:00:00' }),
      record('O1-B', 'acme', { payments: [{ amount: 300 }, { amount: '200' }] }),
      record('O1-C', 'acme', { amount: 999, reference: 'held-1' }),
    ]
    ports.server = [
      { salesId: 'held-1', amount: 999, capturedAt: '2026-12-16T08:00:00' },
      { salesId: 'held-2', createdAt: '2026-12-16T07:00:00' },
    ]
    expect(await createPendingSalesSummary(ports).refresh()).toMatchObject({
      deviceCount: 2,
      deviceAmount: 1700,
      serverCount: 2,
      serverAmount: 999,
      unknownAmounts: 1,
      oldestAt: '2026-12-16T07:00:00',
      serverUnavailable: false,
      securedReferences: ['held-1', 'held-2'],
    })
  })

  it.each([
    { name: 'unreachable', server: new Error('Network error: Unable to connect to server') },
    { name: 'not a list', server: { entries: [] } },
  ])('keeps the last stored server figures while the server is $name', async ({ server }) => {
    ports.server = [{ salesId: 'held-1', amount: 250, capturedAt: '2026-12-16T06:00:00' }]
    ports.records = [record('O1-C', 'acme', { amount: 999, reference: 'held-1' })]
    const summary = createPendingSalesSummary(ports)
    await summary.refresh()
    ports.server = server
    ports.records.push(record('O1-D', 'acme', { amount: 40, at: '2026-12-16T11:00:00' }))
    expect(await summary.refresh()).toMatchObject({
      serverUnavailable: true,
      serverCount: 1,
      serverAmount: 250,
      deviceCount: 1,
      deviceAmount: 40,
      oldestAt: '2026-12-16T06:00:00',
    })
  })

  it('flags an unreadable local queue and carries the recovery warning', async () => {
    ports.readRecords = () => Promise.reject(new Error('blocked'))
    ports.recoveryWarning = () => '2 offline recovery files are unreadable. They are retained; contact support.'
    expect(await createPendingSalesSummary(ports).refresh()).toMatchObject({
      localUnavailable: true,
      recoveryWarning: '2 offline recovery files are unreadable. They are retained; contact support.',
    })
  })

  it('does not ask the server offline or without a session', async () => {
    const listServer = vi.fn(ports.listServer)
    ports.listServer = listServer
    ports.hasSession = () => false
    expect(await createPendingSalesSummary(ports).refresh()).toMatchObject({ serverUnavailable: true })
    expect(listServer).not.toHaveBeenCalled()
  })

  it('shares one refresh and does not publish one made for a business the user has left', async () => {
    const summary = createPendingSalesSummary(ports)
    const listener = vi.fn()
    summary.subscribe(listener)
    const [one, two] = [summary.refresh(), summary.refresh()]
    expect(one).toBe(two)
    await one
    expect(listener).toHaveBeenCalledTimes(1)
    const late = summary.refresh()
    ports.business = 'other'
    expect((await late).businessId).toBe('acme')
    expect(summary.getSnapshot()).toBe(await one)
    expect(listener).toHaveBeenCalledTimes(1)
  })
})
