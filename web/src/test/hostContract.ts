// The host command contract shared with the host's tests.
import printFailures from '../../../contract/print-failures.json'
import { hostReplySchema, type HostReplyKind } from '../platform/host/hostReplies.ts'

export type ArgumentType = 'string' | 'any' | 'object'

export interface CommandContract {
  command: string
  arguments: Record<string, ArgumentType>
  argumentsOpen?: boolean
  reply: HostReplyKind
  replyFields?: string[]
  failures: { text: string; match: 'exact' | 'prefix' | 'contains' }[]
  examples: { arguments: Record<string, unknown>; reply?: unknown; failure?: string }[]
}

const files = import.meta.glob<CommandContract>('../../../contract/host-commands/[!_]*.json', {
  eager: true,
  import: 'default',
})

export interface PrintFailureText {
  text: string
  match: 'exact' | 'prefix'
  stage: 'submitting' | 'validating-printer'
  code: string
}

// The host's print failure texts, shared with the host's printing tests.
export const PrintFailureTexts: readonly PrintFailureText[] = (printFailures as { failures: PrintFailureText[] }).failures

// A print fails with any of the host's print failure texts that comes as a rejection.
function withPrintFailures(contract: CommandContract): CommandContract {
  if (contract.command !== 'print_silent') return contract
  const rejections = PrintFailureTexts.filter((failure) => failure.stage === 'submitting').map(({ text, match }) => ({ text, match }))
  return { ...contract, failures: [...contract.failures, ...rejections] }
}

export const HostContract: ReadonlyMap<string, CommandContract> = new Map(
  Object.values(files).map((contract) => [contract.command, withPrintFailures(contract)]),
)

function typeMatches(type: ArgumentType, value: unknown): boolean {
  if (type === 'any') return value !== undefined
  if (type === 'string') return typeof value === 'string'
  return typeof value === 'object' && value !== null
}

// How the host's JSON reader names the value it found.
function describeFound(value: unknown): string {
  if (value === null) return 'null'
  if (typeof value === 'boolean') return `boolean \`${String(value)}\``
  if (typeof value === 'number') return `${Number.isInteger(value) ? 'integer' : 'floating point'} \`${String(value)}\``
  if (typeof value === 'string') return `string ${JSON.stringify(value)}`
  return Array.isArray(value) ? 'sequence' : 'map'
}

const ExpectedName: Readonly<Record<ArgumentType, string>> = { string: 'a string', object: 'a map', any: 'any value' }

// The framework's text for a call the contract does not allow, else null.
export function contractViolation(command: string, args: Record<string, unknown>): string | null {
  const contract = HostContract.get(command)
  if (!contract) return `Command ${command} not found`
  for (const [key, type] of Object.entries(contract.arguments)) {
    const prefix = `invalid args \`${key}\` for command \`${command}\`: `
    if (!(key in args)) return `${prefix}command ${command} missing required key ${key}`
    if (!typeMatches(type, args[key])) return `${prefix}invalid type: ${describeFound(args[key])}, expected ${ExpectedName[type]}`
  }
  if (!contract.argumentsOpen) {
    const extra = Object.keys(args).find((key) => !(key in contract.arguments))
    if (extra) return `unexpected argument \`${extra}\` for command \`${command}\``
  }
  return null
}

export const replyMatches = (contract: CommandContract, value: unknown): boolean => hostReplySchema(contract.reply).safeParse(value).success

export function failureAllowed(contract: CommandContract, text: string): boolean {
  return contract.failures.some(({ text: known, match }) =>
    match === 'exact' ? text === known : match === 'prefix' ? text.startsWith(known) : text.includes(known),
  )
}
