import { callHost } from '../host/hostBridge.ts'
import { HostCommand } from '../host/hostCommands.ts'
import { is_desktop_host } from '../runtime/runtime.ts'
import { LocalDatabase } from './localDatabase.ts'

const Name = 'NativeStorageService'

function parseStored(text: unknown): unknown {
  if (typeof text !== 'string' || text === '') return null
  return JSON.parse(text) as unknown
}

async function readFromHost(key: string): Promise<unknown> {
  const reply = await callHost<string | null>(HostCommand.getValue, { key })
  if (!reply.ok) throw new Error(reply.error)
  const hosted = parseStored(reply.value)
  if (hosted !== null) return hosted
  // A value stored before the page ran in the desktop host moves into it.
  const local = await LocalDatabase.getItem(key)
  if (local === null) return null
  const moved = await callHost(HostCommand.setValue, { key, value: JSON.stringify(local) })
  if (!moved.ok) throw new Error(moved.error)
  return local
}

// Durable values: the host's storage files in the desktop host, else the local
// database. Host failures fall back to the local database and never reach the caller.
export const NativeStorageService = {
  async getItem(key: string): Promise<unknown> {
    if (!is_desktop_host()) return LocalDatabase.getItem(key)
    try {
      return await readFromHost(key)
    } catch (error) {
      console.warn(`${Name}: host read failed for "${key}", using the local database:`, error)
      return LocalDatabase.getItem(key)
    }
  },

  async setItem(key: string, value: unknown): Promise<void> {
    if (is_desktop_host()) {
      const reply = await callHost(HostCommand.setValue, { key, value: JSON.stringify(value) })
      if (reply.ok) return
      console.warn(`${Name}: host write failed for "${key}", using the local database:`, reply.error)
    }
    await LocalDatabase.setItem(key, value)
  },

  async removeItem(key: string): Promise<void> {
    if (!is_desktop_host()) return LocalDatabase.removeItem(key)
    const reply = await callHost(HostCommand.removeValue, { key })
    if (!reply.ok) console.warn(`${Name}: host remove failed for "${key}", removing it locally:`, reply.error)
    try {
      await LocalDatabase.removeItem(key)
    } catch (error) {
      console.warn(`${Name}: local remove failed for "${key}", trying again:`, error)
      await LocalDatabase.removeItem(key)
    }
  },
} as const
