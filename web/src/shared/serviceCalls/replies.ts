import { z } from 'zod'
import { record } from '../../platform/api/memberNames.ts'

// Reply shapes several services share.

const text = z.union([z.string(), z.number()]).transform(String)

export const RecordList = z.array(record({}))

export const CodeReply = record({ code: text.nullable().catch(null), id: z.unknown().optional() })

// A reply is read from `data`, else `result`, else the body itself.
export function replyOf(json: unknown): unknown {
  if (typeof json !== 'object' || json === null) return json
  const record = json as { data?: unknown; result?: unknown }
  return record.data ?? record.result ?? json
}
