import { HOST_BRIDGE_GLOBALS, is_desktop_host } from '../runtime/runtime.ts'

// The host's command bridge: invoke(command, camelCaseArgs) resolves with the
// command's JSON reply or rejects with the host's plain message text.
export interface host_bridge {
  invoke: (command: string, args?: Record<string, unknown>) => Promise<unknown>
}

export type HostReply<T> = { ok: true; value: T } | { ok: false; error: string }

function bridge(): host_bridge | null {
  if (!is_desktop_host()) return null
  const globals = window as unknown as Record<string, Partial<host_bridge> | undefined>
  for (const name of HOST_BRIDGE_GLOBALS) {
    const candidate = globals[name]
    if (typeof candidate?.invoke === 'function') return candidate as host_bridge
  }
  return null
}

function failureText(reason: unknown): string {
  if (typeof reason === 'string') return reason
  if (reason instanceof Error) return reason.message
  return String(reason)
}

// Never rejects: a failure, the missing bridge included, is the reply's error.
export async function callHost<T>(command: string, args: Record<string, unknown> = {}): Promise<HostReply<T>> {
  const host = bridge()
  if (!host) return { ok: false, error: 'The desktop host is not available' }
  try {
    return { ok: true, value: (await host.invoke(command, args)) as T }
  } catch (reason) {
    return { ok: false, error: failureText(reason) }
  }
}
