import type { z } from 'zod'
import { ApiError } from './apiError.ts'

export const MalformedReplyTitle = 'The service answered something unexpected.'

// Every reply of the business service is read through a schema: a reply of the
// wrong shape is an error the screens can show, never a value cast into place.
export function readReply<Schema extends z.ZodType>(schema: Schema, value: unknown, what: string): z.output<Schema> {
  const result = schema.safeParse(value)
  if (result.success) return result.data
  const issue = result.error.issues.at(0)
  const where = issue !== undefined && issue.path.length > 0 ? ` at ${issue.path.map(String).join('.')}` : ''
  throw new ApiError({ title: MalformedReplyTitle, detail: `${what}: unexpected reply${where}`, status: 0 })
}
