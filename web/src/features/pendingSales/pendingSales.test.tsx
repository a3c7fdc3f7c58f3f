import { fireEvent, render, screen, within } from '@testing-library/react'
import { onlineManager, QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter } from 'react-router-dom'
import { afterEach, describe, expect, it, vi } from 'vitest'
import type { OfflineSaleRecord } from '../../shared/offlineSales/offlineSaleRecord.ts'
import type { SyncTotals } from '../../shared/offlineSales/offlineSalesQueue.ts'
import type { PendingSalesPorts } from './pendingSalesPorts.ts'
import { syncAllText } from './pendingSalesRows.ts'
import { PendingSalesScreen } from './PendingSalesScreen.tsx'

const record = (id: string, changes: Partial<OfflineSaleRecord> = {}): OfflineSaleRecord => ({
  id,
  offlineReceiptNo: id,
  requestPayload: { items: [{ itemId: 1 }], uniqueReference: `ref-${id}`, offlineCapturedBy: { id: 7, username: 'demo' } },
  meta: {},
  owner: { businessId: 'demo', outletId: '1', deviceId: 'till-1' },
  status: 'queued',
  timestamp: '2026-12-16T09:00:00',
  syncAttempts: 0,
  lastSyncAttempt: null,
  lastError: null,
  hash: '0',
  ...changes,
})

function portsWith(records: OfflineSaleRecord[], syncAll: PendingSalesPorts['syncAll'] = () => Promise.resolve(null)): PendingSalesPorts {
  return {
    readRecords: () => Promise.resolve(records),
    securedReferences: () => Promise.reject(new Error('Failed to fetch')),
    subscribeQueue: () => () => undefined,
    syncAll,
    syncSale: () => Promise.resolve({ success: true }),
    requeue: (given) => Promise.resolve(given),
    confirmLegacyOwnership: (given) => Promise.resolve(given),
    listServer: () => Promise.resolve([]),
    retryServer: () => Promise.resolve(null),
  }
}

function show(ports: PendingSalesPorts): void {
  render(
    <QueryClientProvider client={new QueryClient()}>
      <MemoryRouter>
        <PendingSalesScreen ports={ports} />
      </MemoryRouter>
    </QueryClientProvider>,
  )
}

afterEach(() => {
  onlineManager.setOnline(true)
})

describe('the sales on this device', () => {
  it('are listed while the page believes it is offline', async () => {
    onlineManager.setOnline(false)
    show(portsWith([record('O1-A'), record('O1-B', { status: 'failed', syncAttempts: 1 })]))
    expect(await screen.findByText('O1-A')).toBeTruthy()
    expect(screen.getByText('O1-B')).toBeTruthy()
    expect(screen.queryByText('No pending sales on this device')).toBeNull()
  })

  it('opened again after sales were queued lists them at once', async () => {
    const records: OfflineSaleRecord[] = []
    const client = new QueryClient()
    const visit = () =>
      render(
        <QueryClientProvider client={client}>
          <MemoryRouter>
            <PendingSalesScreen ports={portsWith(records)} />
          </MemoryRouter>
        </QueryClientProvider>,
      )
    const first = visit()
    expect(await screen.findByText('No pending sales on this device')).toBeTruthy()
    first.unmount()
    // Queued while the screen was closed: no queue event reaches it.
    records.push(record('O1-A'), record('O1-B'))
    await new Promise((resolve) => setTimeout(resolve, 10))
    visit()
    expect(screen.queryByText('No pending sales on this device')).toBeNull()
    expect(await screen.findByText('O1-A')).toBeTruthy()
    expect(screen.getByText('O1-B')).toBeTruthy()
  })

  it('says what "Sync All" did', async () => {
    const sale = record('O1-A')
    const totals: SyncTotals = { successful: 1, failed: 1, results: [{ sale, result: { success: true } }, { sale, result: { success: false, error: 'Refused' } }] }
    const syncAll = vi.fn(() => Promise.resolve(totals))
    show(portsWith([sale], syncAll))
    await screen.findByText('O1-A')
    fireEvent.click(screen.getByRole('button', { name: 'Sync All' }))
    const said = await screen.findByRole('alert')
    expect(within(said).getByText('Uploaded 1 sale. 1 sale could not be uploaded and stays on this device; they are tried again later.')).toBeTruthy()
    expect(syncAll).toHaveBeenCalledTimes(1)
  })
})

describe('what "Sync All" says', () => {
  const sale = record('O1-A')
  const results = (count: number): SyncTotals['results'] => Array.from({ length: count }, () => ({ sale, result: { success: true } }))
  it.each<{ case: string; totals: SyncTotals | null; text: string }>([
    { case: 'no pass ran', totals: null, text: 'No upload ran: another upload is still running, or the sign-in has ended. Try again in a moment.' },
    { case: 'nothing waited', totals: { successful: 0, failed: 0, results: [] }, text: 'No sale was waiting to upload.' },
    { case: 'all uploaded', totals: { successful: 2, failed: 0, results: results(2) }, text: 'Uploaded 2 sales.' },
    { case: 'none uploaded', totals: { successful: 0, failed: 2, results: results(2) }, text: '2 sales could not be uploaded and stay on this device; they are tried again later.' },
  ])('$case', ({ totals, text }) => {
    expect(syncAllText(totals).text).toBe(text)
  })
})
