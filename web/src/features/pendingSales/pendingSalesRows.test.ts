import { describe, expect, it } from 'vitest'
import type { OfflineSaleRecord } from '../../shared/offlineSales/offlineSaleRecord.ts'
import { deviceRecords, filterServer, filterSummary, queueView, retryPolicyText, serverDate, serverReceipt, type ServerEntry } from './pendingSalesRows.ts'

const entry = (id: number, change: ServerEntry): ServerEntry => ({ id, capturedAt: '2024-02-29T09:00:00', capturedById: 7, capturedBy: 'Ada', storeId: 3, ...change })
const Entries: ServerEntry[] = [
  entry(1, {}),
  entry(2, { capturedAt: '2024-02-30T10:00:00' }),
  entry(3, { capturedById: 0 }),
  entry(4, { storeId: null }),
  entry(5, { capturedAt: '2024-03-01T08:00:00', capturedById: 8, capturedBy: 'Bode', storeId: 4 }),
  entry(6, { capturedAt: 'not a date' }),
]
const filters = (search: string) => queueView(new URLSearchParams(search)).filters
const ids = (entries: ServerEntry[]) => entries.map((found) => found.id)

describe('the server queue filters', () => {
  it.each([
    { search: 'tab=server', shown: [1, 2, 3, 4, 5, 6], summary: null },
    { search: 'tab=server&unmatched=1', shown: [2, 3, 4, 6], summary: 'Showing sales with missing cashier, capture-date or outlet details.' },
    { search: 'tab=server&date=2024-02-29', shown: [1, 3, 4], summary: 'Capture date: 2024-02-29' },
    { search: 'tab=server&date=2024-02-30', shown: [], summary: 'Capture date: 2024-02-30' },
    { search: 'tab=server&staffId=8', shown: [5], summary: 'Cashier: Bode' },
    { search: 'tab=server&staffId=99', shown: [], summary: 'Cashier: 99' },
    { search: 'tab=server&outletId=3&staffId=7', shown: [1, 2, 6], summary: 'Cashier: Ada · Outlet: 3' },
    { search: 'tab=server&date=2024-02-29&staffId=7&outletId=3', shown: [1], summary: 'Capture date: 2024-02-29 · Cashier: Ada · Outlet: 3' },
    { search: 'date=2024-02-29', shown: [1, 2, 3, 4, 5, 6], summary: null },
  ])('$search', ({ search, shown, summary }) => {
    expect(ids(filterServer(Entries, filters(search)))).toEqual(shown)
    expect(filterSummary(Entries, filters(search))).toBe(summary)
  })

  it('the tab is the server one only when the address says so', () => {
    expect(queueView(new URLSearchParams('tab=server')).tab).toBe('server')
    expect(queueView(new URLSearchParams('tab=other')).tab).toBe('device')
  })
})

describe('the rows of the queues', () => {
  it('a record the service has secured leaves the device tab before its own acknowledgement', () => {
    const record = (id: string, uniqueReference?: string) => ({ id, offlineReceiptNo: id, requestPayload: uniqueReference ? { uniqueReference } : {} }) as OfflineSaleRecord
    expect(deviceRecords([record('O1-A', 'ref-1'), record('O2-B'), record('O3-C')], ['ref-1', 'O2-B']).map((kept) => kept.id)).toEqual(['O3-C'])
  })

  it.each([
    { change: { automaticRetryPaused: true }, text: 'Manual review — automatic retry paused' },
    { change: { automaticRetryPaused: false }, text: 'Automatic retry scheduled' },
    { change: {}, text: 'Retry policy unavailable' },
  ])('retry policy: $text', ({ change, text }) => {
    expect(retryPolicyText(entry(1, change))).toBe(text)
  })

  it('names a server entry by its receipt, else its sales id, and dates it by its capture, else its receipt', () => {
    expect(serverReceipt({ receiptNumber: 'R-1', salesId: 'S-1' })).toBe('R-1')
    expect(serverReceipt({ salesId: 'S-1' })).toBe('S-1')
    expect(serverReceipt({})).toBe('—')
    expect(serverDate({ createdAt: '2024-03-01T08:05:00' })).toBe('01/03/2024 08:05 (received)')
    expect(serverDate({})).toBe('—')
  })
})
