import { callHost } from './hostBridge.ts'

export const CloseRequestedEvent = 'window://close-requested'

// Framework commands of the window's own events; their listener ids are numbers,
// which the shared command contract has no reply type for yet.
const WindowCommand = {
  listen: 'plugin:event|listen',
  unlisten: 'plugin:event|unlisten',
  destroy: 'plugin:window|destroy',
} as const

interface CallbackRegistry {
  transformCallback?: (callback: (event: unknown) => void, once?: boolean) => number
  unregisterCallback?: (id: number) => void
}

const registry = (): CallbackRegistry | undefined =>
  (window as unknown as { __QUILLMAR_INTERNALS__?: CallbackRegistry }).__QUILLMAR_INTERNALS__

async function hostCall<T>(command: string, args: Record<string, unknown>): Promise<T> {
  const reply = await callHost<T>(command, args)
  if (!reply.ok) throw new Error(reply.error)
  return reply.value
}

// The page's own window in the desktop host.
export interface HostWindow {
  // Once a page listens, the close button only raises the event; resolves with the way to stop listening.
  onCloseRequested: (handler: () => void) => Promise<() => Promise<void>>
  destroy: () => Promise<void>
}

// Listens for one of the host's events in this window; resolves with the way to stop listening.
export async function listenHostEvent(event: string, handler: (payload: unknown) => void): Promise<() => Promise<void>> {
  const bridge = registry()
  if (typeof bridge?.transformCallback !== 'function') throw new Error('The desktop host cannot report window events')
  const callback = bridge.transformCallback((message) => {
    handler((message as { payload?: unknown } | null)?.payload)
  })
  try {
    const eventId = await hostCall<number>(WindowCommand.listen, { event, handler: callback })
    return async () => {
      await hostCall(WindowCommand.unlisten, { event, eventId })
      registry()?.unregisterCallback?.(callback)
    }
  } catch (error) {
    bridge.unregisterCallback?.(callback)
    throw error
  }
}

export const CurrentHostWindow: HostWindow = {
  onCloseRequested: (handler) =>
    listenHostEvent(CloseRequestedEvent, () => {
      handler()
    }),
  destroy: () => hostCall(WindowCommand.destroy, {}),
}
