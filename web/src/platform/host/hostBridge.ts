import { HOST_BRIDGE_GLOBALS, is_desktop_host } from '../runtime/runtime.ts'
import { HostReplies } from './hostReplies.ts'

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

export const UnexpectedHostReplyText = 'The desktop host answered something unexpected'

// Never rejects: a failure, the missing bridge included, is the reply's error.
// A reply of another shape than its command's contract declares is a failure
// of this call, never a value passed on. The framework's window commands have
// no contract file (their listener ids are numbers, a type the contract lacks)
// and are passed as they come.
export async function callHost<T>(command: string, args: Record<string, unknown> = {}): Promise<HostReply<T>> {
  const host = bridge()
  if (!host) return { ok: false, error: 'The desktop host is not available' }
  let value: unknown
  try {
    value = await host.invoke(command, args)
  } catch (reason) {
    return { ok: false, error: failureText(reason) }
  }
  if (HostReplies.get(command)?.safeParse(value).success === false) {
    console.error(`Host reply of ${command}: ${UnexpectedHostReplyText}`)
    return { ok: false, error: UnexpectedHostReplyText }
  }
  return { ok: true, value: value as T }
}
