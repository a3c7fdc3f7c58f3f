import { callHost } from '../../platform/host/hostBridge.ts'
import { HostCommand } from '../../platform/host/hostCommands.ts'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'

export interface RecoveryFiles {
  sales: unknown[]
  unreadable: string[]
}

// The host's crash-safe copies of queued sales; outside the desktop host there are none.
export interface RecoveryBridge {
  save: (sale: unknown) => Promise<void>
  load: () => Promise<RecoveryFiles>
  remove: (id: string) => Promise<void>
}

async function call<T>(command: string, args: Record<string, unknown>): Promise<T> {
  const reply = await callHost<T>(command, args)
  if (!reply.ok) throw new Error(reply.error)
  return reply.value
}

const asArray = (value: unknown): unknown[] => (Array.isArray(value) ? (value as unknown[]) : [])

export const OfflineRecoveryBridge: RecoveryBridge = {
  async save(sale) {
    if (!is_desktop_host()) return
    await call(HostCommand.backupOfflineSale, { sale })
  },
  async load() {
    if (!is_desktop_host()) return { sales: [], unreadable: [] }
    const reply = await call<{ sales?: unknown; unreadable?: unknown } | null>(HostCommand.readOfflineSales, {})
    return { sales: asArray(reply?.sales), unreadable: asArray(reply?.unreadable).map(String) }
  },
  async remove(id) {
    if (!is_desktop_host()) return
    await call(HostCommand.removeOfflineBackup, { id })
  },
}
