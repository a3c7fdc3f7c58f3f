import { vi } from 'vitest'
import { closeDatabase } from '../../platform/storage/databaseConnection.ts'
import type { RecoveryBridge } from './offlineRecoveryBridge.ts'
import { createOfflineSalesQueue, type QueuePorts } from './offlineSalesQueue.ts'
import { uploadThroughApi } from './offlineUpload.ts'

// The host's recovery folder in memory, with switches for its failures.
export function fakeRecoveryFiles() {
  const files = new Map<string, unknown>()
  const fail = { save: false, load: false, remove: false }
  const unreadable: string[] = []
  const bridge: RecoveryBridge = {
    save: vi.fn((sale: unknown) => {
      if (fail.save) return Promise.reject(new Error('No space left on device (os error 28)'))
      const id = (sale as { id: string }).id
      if (!files.has(id)) files.set(id, structuredClone(sale))
      return Promise.resolve()
    }),
    load: vi.fn(() => {
      if (fail.load) return Promise.reject(new Error('Permission denied (os error 13)'))
      return Promise.resolve({ sales: [...files.values()].map((sale) => structuredClone(sale)), unreadable: [...unreadable] })
    }),
    remove: vi.fn((id: string) => {
      if (fail.remove) return Promise.reject(new Error('Permission denied (os error 13)'))
      files.delete(id)
      return Promise.resolve()
    }),
  }
  return { files, fail, unreadable, bridge }
}

export const Identity = { BusinessId: 'acme', OutletId: '4', DeviceId: 'till-1', Deployment: 'cloud' }

export interface TestPage {
  online: boolean
  session: boolean
  identity: Record<string, string | undefined>
  nowMs: number
  random: number
}

export function testPage(): TestPage {
  return { online: true, session: true, identity: { ...Identity }, nowMs: Date.parse('2026-12-16T10:00:00Z'), random: 0.5 }
}

// A queue as one page load makes it, over the shared database and host files.
export function makeQueue(page: TestPage, bridge: RecoveryBridge, over: Partial<QueuePorts> = {}) {
  const notifyInventoryChanged = vi.fn()
  const queue = createOfflineSalesQueue({
    bridge,
    upload: uploadThroughApi,
    connection: { subscribe: () => () => undefined, getStatus: () => page.online },
    identity: () => page.identity,
    hasSession: () => page.session,
    signedInUser: () => ({ id: 7, username: 'ada' }),
    capturedAt: () => '2026-12-16T11:00:00.000',
    notifyInventoryChanged,
    now: () => page.nowMs,
    random: () => page.random,
    ...over,
  })
  return { queue, notifyInventoryChanged }
}

export async function freshDatabase(): Promise<void> {
  closeDatabase()
  await new Promise<void>((resolve) => {
    const request = indexedDB.deleteDatabase('QuillmarDB')
    request.onsuccess = () => {
      resolve()
    }
  })
}

export const sale = (reference?: string): Record<string, unknown> => ({
  items: [{ itemId: 3, quantity: 2, price: 500 }],
  payments: [{ mode: 0, amount: 1000 }],
  customer: { id: 0 },
  ...(reference ? { uniqueReference: reference } : {}),
})
