import type { z } from 'zod'
import { ApiError } from './apiError.ts'

export const MalformedReplyTitle = 'The service answered something unexpected.'

// Every reply of the business service is read through a schema: a reply of the
// wrong shape is an error the screens can show, never a value cast into place.
export function readReply<Schema extends z.ZodType>(schema: Schema, value: unknown, what: string): z.output<Schema> {
  const result = schema.safeParse(value)
  if (result.success) return result.data
  // Text where a record was expected is a body that was not JSON (a portal's
  // page, a proxy's notice): unreadable, like any reply that does not parse.
  if (typeof value === 'string') throw new ApiError({ title: 'Failed to parse server response', status: 0, detail: `${what}: unreadable reply` }, { kind: 'malformed', errors: ['Invalid JSON response from server'] })
  const issue = result.error.issues.at(0)
  const where = issue !== undefined && issue.path.length > 0 ? ` at ${issue.path.map(String).join('.')}` : ''
  throw new ApiError({ title: MalformedReplyTitle, detail: `${what}: unexpected reply${where}`, status: 0 })
}

// A reply that was read as JSON but held the wrong shape: no fault of the
// connection, so a screen must not blame it.
export const isWrongShapeReply = (error: unknown): boolean => error instanceof ApiError && error.kind === 'rejected' && error.title === MalformedReplyTitle
