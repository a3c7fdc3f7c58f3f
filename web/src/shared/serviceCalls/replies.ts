import { z } from 'zod'
import { record } from '../../platform/api/memberNames.ts'

// Reply shapes several services share.

const text = z.union([z.string(), z.number()]).transform(String)

export const RecordList = z.array(record({}))

export const CodeReply = record({ code: text.nullable().catch(null), id: z.unknown().optional() })
