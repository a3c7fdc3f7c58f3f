import { contractViolation, failureAllowed, HostContract, replyMatches } from './hostContract.ts'

export type HostHandler = (args: Record<string, unknown>) => unknown

// Thrown by a handler to make the call fail with the host's plain text.
export class HostFailure extends Error {}
export interface HostCall {
  command: string
  args: Record<string, unknown>
}

const BridgeGlobal = '__QUILLMAR_INTERNALS__'

// A desktop host for the page's tests. Every call is checked against the
// shared contract, and every answer the handlers give must be one the real
// host can give, so the page cannot lean on a reply or text the host never sends.
export function installFakeHost(handlers: Record<string, HostHandler> = {}): { calls: HostCall[]; remove: () => void } {
  const calls: HostCall[] = []
  const answer = (command: string, args: Record<string, unknown>): { value: unknown } | { failure: string } => {
    const violation = contractViolation(command, args)
    if (violation) return { failure: violation }
    const contract = HostContract.get(command)
    const handler = handlers[command] as HostHandler | undefined
    if (!contract || !handler) throw new Error(`the fake host has no handler for ${command}`)
    try {
      const value = handler(args)
      if (!replyMatches(contract, value)) throw new Error(`${command} cannot answer ${JSON.stringify(value)}`)
      return { value }
    } catch (error) {
      if (!(error instanceof HostFailure)) throw error
      if (!failureAllowed(contract, error.message)) throw new Error(`${command} cannot fail with "${error.message}"`, { cause: error })
      return { failure: error.message }
    }
  }
  const invoke = async (command: string, args: Record<string, unknown> = {}): Promise<unknown> => {
    await Promise.resolve()
    calls.push({ command, args })
    const reply = answer(command, args)
    // eslint-disable-next-line @typescript-eslint/prefer-promise-reject-errors -- the real bridge rejects with the host's plain text
    return 'failure' in reply ? Promise.reject(reply.failure) : reply.value
  }
  Object.defineProperty(window, BridgeGlobal, { value: { invoke }, configurable: true })
  return {
    calls,
    remove: () => {
      Reflect.deleteProperty(window, BridgeGlobal)
    },
  }
}

// A key-value host backed by a map, answering as the host's storage does.
export function storageHandlers(files: Map<string, string>): Record<string, HostHandler> {
  return {
    quillmar_get_value: ({ key }) => files.get(String(key)) ?? null,
    quillmar_set_value: ({ key, value }) => {
      files.set(String(key), String(value))
      return null
    },
    quillmar_remove_value: ({ key }) => {
      files.delete(String(key))
      return null
    },
  }
}
