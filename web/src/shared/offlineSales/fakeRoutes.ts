import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'

// The business service's own queue of offline sales, as the fake keeps it:
// sales uploaded from devices that the service holds and has not posted yet.
// One of today's (cashier 31 at outlet 1), one parked after failed postings,
// one with an impossible capture date and no cashier name, and one without
// cashier, capture date or outlet.
export interface ServerQueueData {
  serverQueue: Record<string, unknown>[]
  serverRetries: string[]
}

const today = (): string => new Date().toISOString().slice(0, 10)

export const serverQueueData = (): ServerQueueData => ({
  serverQueue: [
    {
      id: 90,
      salesId: 'S-4409',
      receiptNumber: 'O1765-AB12',
      capturedAt: `${today()}T09:15:00`,
      createdAt: `${today()}T09:16:00`,
      capturedBy: 'Ngozi Ade',
      capturedById: 31,
      device: 'Front till',
      storeId: 1,
      attemptCount: 2,
      lastAttemptAt: `${today()}T09:30:00`,
      lastError: 'Stock changed',
      automaticRetryPaused: false,
      amount: 1500,
    },
    {
      id: 91,
      salesId: 'S-4410',
      receiptNumber: 'O1765846800000-7QX2',
      capturedAt: '2026-03-01T10:15:00',
      createdAt: '2026-03-01T10:20:00',
      capturedBy: 'Ada Tester',
      capturedById: 7,
      device: 'Front till',
      storeId: 1,
      attemptCount: 3,
      lastAttemptAt: '2026-03-01T10:40:00',
      lastError: 'Stock for Basmati Rice 5kg is not enough.',
      automaticRetryPaused: true,
      amount: 4500,
    },
    {
      id: 92,
      salesId: 'S-4411',
      receiptNumber: null,
      capturedAt: '2024-02-30T10:00:00',
      createdAt: '2026-03-01T11:00:00',
      capturedBy: null,
      capturedById: 0,
      device: 'Front till',
      storeId: 1,
      attemptCount: 1,
      lastAttemptAt: null,
      lastError: null,
      automaticRetryPaused: false,
      nextAutomaticRetryAt: '2026-03-01T11:30:00',
      amount: 1200,
    },
    { id: 93, salesId: null, receiptNumber: null, capturedAt: null, createdAt: null, capturedBy: null, capturedById: null, storeId: null, amount: '', attemptCount: 0, lastError: null },
  ],
  serverRetries: [],
})

const entryOf = (data: ServerQueueData, id: string): Record<string, unknown> | undefined => data.serverQueue.find((candidate) => String(candidate.id) === id)

export const serverQueueRoutes: FakeRoute<ServerQueueData>[] = [
  { method: 'GET', path: '/sales/offline-queue', answer: (data) => envelope(data.serverQueue) },
  {
    method: 'GET',
    path: '/sales/offline-queue/:id',
    answer: (data, { params }) => {
      const entry = entryOf(data, params.id)
      return entry ? envelope(entry) : problem(404, 'Queued sale not found.')
    },
  },
  {
    method: 'POST',
    path: '/sales/offline-queue/:id/retry',
    answer: (data, { params }) => {
      const entry = entryOf(data, params.id)
      if (!entry) return problem(404, 'Queued sale not found.')
      data.serverRetries.push(params.id)
      entry.attemptCount = Number(entry.attemptCount) + 1
      return envelope({ id: entry.id, status: 'queued' })
    },
  },
]
