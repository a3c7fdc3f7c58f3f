import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'

// The service's own queue of offline sales for this device, as the fake keeps it.
export interface ServerQueueData {
  serverQueue: Record<string, unknown>[]
  serverRetries: string[]
}

export const serverQueueData = (): ServerQueueData => ({
  serverQueue: [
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
  ],
  serverRetries: [],
})

export const serverQueueRoutes: FakeRoute<ServerQueueData>[] = [
  { method: 'GET', path: '/sales/offline-queue', answer: (data) => envelope(data.serverQueue) },
  {
    method: 'POST',
    path: '/sales/offline-queue/:id/retry',
    answer: (data, { params }) => {
      const entry = data.serverQueue.find((candidate) => String(candidate.id) === params.id)
      if (!entry) return problem(404, 'Queued sale not found.')
      data.serverRetries.push(params.id)
      entry.attemptCount = Number(entry.attemptCount) + 1
      return envelope({ id: entry.id, status: 'queued' })
    },
  },
]
