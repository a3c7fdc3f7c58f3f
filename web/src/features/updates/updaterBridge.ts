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

interface ChannelMessage {
  message?: unknown
  end?: boolean
}

interface CallbackRegistry {
  transformCallback?: (callback: (message: ChannelMessage) => void, once?: boolean) => number
}

// The framework hands streamed events to a callback registered on its bridge
// and named in the call as "__CHANNEL__:" and the callback's number.
function eventChannel(onEvent: (event: DownloadEvent) => void): string {
  const registry = (window as unknown as { __QUILLMAR_INTERNALS__?: CallbackRegistry }).__QUILLMAR_INTERNALS__
  if (typeof registry?.transformCallback !== 'function') throw new Error('The desktop host cannot report download progress')
  const id = registry.transformCallback((raw) => {
    if (raw.end !== true && raw.message !== undefined) onEvent(raw.message as DownloadEvent)
  })
  return `__CHANNEL__:${String(id)}`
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
  async downloadAndInstall(update, onEvent) {
    await hostCall<null>(HostCommand.updaterDownloadAndInstall, { rid: update.rid, onEvent: eventChannel(onEvent) })
  },
  async restart() {
    await hostCall<null>(HostCommand.processRestart)
  },
}
