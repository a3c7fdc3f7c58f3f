import { z } from 'zod'

// The reply types a host command may declare in its contract.
export type HostReplyKind = 'null' | 'boolean' | 'string' | 'string-or-null' | 'object' | 'object-or-null'

const Shapes: Readonly<Record<HostReplyKind, z.ZodType>> = {
  null: z.null(),
  boolean: z.boolean(),
  string: z.string(),
  'string-or-null': z.string().nullable(),
  object: z.looseObject({}),
  'object-or-null': z.looseObject({}).nullable(),
}

export const hostReplySchema = (kind: HostReplyKind): z.ZodType => Shapes[kind]

// One file per command, shared with the host's own tests: the page reads each
// reply through the shape its command's file declares. Only the two members
// it needs are taken into the page.
const commands = import.meta.glob<string>('../../../../contract/host-commands/[!_]*.json', { eager: true, import: 'command' })
const replies = import.meta.glob<HostReplyKind>('../../../../contract/host-commands/[!_]*.json', { eager: true, import: 'reply' })

export const HostReplies: ReadonlyMap<string, z.ZodType> = new Map(
  Object.entries(commands).map(([file, command]) => [command, hostReplySchema(replies[file] ?? 'null')]),
)
