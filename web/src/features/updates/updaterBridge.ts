import { callHost } from '../../platform/host/hostBridge.ts'
import { HostCommand } from '../../platform/host/hostCommands.ts'

// What the framework's updater reports while it downloads.
export type DownloadEvent =
  | { event: 'Started'; data: { contentLength?: number | null } }
  | { event: 'Progress'; data: { chunkLength: number } }
  | { event: 'Finished'; data?: unknown }

export interface AvailableUpdate {
  rid: number
  version: string
}

// The framework's updater and process commands, apart from the update rules.
export interface UpdaterPort {
  check: () => Promise<AvailableUpdate | null>
  downloadAndInstall: (update: AvailableUpdate, onEvent: (event: DownloadEvent) => void) => Promise<void>
  restart: () => Promise<void>
}

interface CallbackRegistry {
  transformCallback?: (callback: (data: DownloadEvent) => void, once?: boolean) => number
  unregisterCallback?: (id: number) => void
}

function registry(): CallbackRegistry | undefined {
  return (window as unknown as { __QUILLMAR_INTERNALS__?: CallbackRegistry }).__QUILLMAR_INTERNALS__
}

// The host hands each download event to a page function registered on its
// bridge; the call names that function by its number.
function eventChannel(onEvent: (event: DownloadEvent) => void): number {
  const bridge = registry()
  if (typeof bridge?.transformCallback !== 'function') throw new Error('The desktop host cannot report download progress')
  return bridge.transformCallback(onEvent)
}

async function hostCall<T>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const reply = await callHost<T>(command, args)
  if (!reply.ok) throw new Error(reply.error)
  return reply.value
}

export const HostUpdater: UpdaterPort = {
  async check() {
    const found = await hostCall<{ rid?: unknown; version?: unknown } | null>(HostCommand.updaterCheck)
    if (found === null) return null
    return { rid: Number(found.rid), version: typeof found.version === 'string' ? found.version : '' }
  },
  // On success the host installs the update and starts it in this program's place.
  async downloadAndInstall(update, onEvent) {
    const channel = eventChannel(onEvent)
    try {
      await hostCall<null>(HostCommand.updaterDownloadAndInstall, { rid: update.rid, onEvent: channel })
    } finally {
      registry()?.unregisterCallback?.(channel)
    }
  },
  async restart() {
    await hostCall<null>(HostCommand.processRestart)
  },
}
