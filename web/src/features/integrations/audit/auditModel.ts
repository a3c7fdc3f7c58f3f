import { z } from 'zod'

const Text = z.string().nullish().catch(null)

export const AuditEvent = z.looseObject({
  eventId: z.union([z.string(), z.number()]).transform(String),
  occurredUtc: z.string().catch(''),
  eventType: z.string().catch(''),
  outcome: z.string().catch(''),
  actorUsername: Text,
  actorUserId: z.union([z.string(), z.number()]).nullish().catch(null),
  targetType: Text,
  targetId: z.union([z.string(), z.number()]).nullish().catch(null),
  outletId: z.union([z.string(), z.number()]).nullish().catch(null),
  deviceId: Text,
  correlationId: Text,
  isArchived: z.boolean().catch(false),
  beforeJson: Text,
  afterJson: Text,
  detailsJson: Text,
})
export type AuditEvent = z.output<typeof AuditEvent>

export interface AuditFilters {
  from: string
  to: string
  actor: string
  eventType: string
  outcome: '' | 'Succeeded' | 'Failed'
  target: string
  outletId: string
  deviceId: string
  search: string
}

const dayOf = (date: Date): string => date.toISOString().slice(0, 10)

// The last seven days, counted in UTC.
export function defaultFilters(now: Date): AuditFilters {
  const from = new Date(now.getTime() - 6 * 86_400_000)
  return { from: dayOf(from), to: dayOf(now), actor: '', eventType: '', outcome: '', target: '', outletId: '', deviceId: '', search: '' }
}

export const PageSize = 50

// The search's query: the whole UTC days from and to, the filters that are set, a page of 50 and the cursor.
export function auditQuery(filters: AuditFilters, cursor: string | null): string {
  const query = new URLSearchParams({ fromUtc: `${filters.from}T00:00:00.000Z`, toUtc: `${filters.to}T23:59:59.999Z` })
  const optional: [string, string][] = [
    ['actor', filters.actor],
    ['eventType', filters.eventType],
    ['outcome', filters.outcome],
    ['target', filters.target],
    ['outletId', filters.outletId],
    ['deviceId', filters.deviceId],
    ['search', filters.search],
  ]
  for (const [name, value] of optional) if (value.trim() !== '') query.set(name, value.trim())
  query.set('pageSize', String(PageSize))
  if (cursor) query.set('cursor', cursor)
  return `?${query.toString()}`
}

export const actorText = (event: AuditEvent): string => event.actorUsername || (event.actorUserId != null && String(event.actorUserId)) || 'System'

export const targetText = (event: AuditEvent): string => [event.targetType, event.targetId].filter((part) => part != null && part !== '').join(' / ')

// A stored JSON text indented by two spaces; a text that is no JSON as it is.
export function prettyJson(text: string | null | undefined): string {
  if (!text) return ''
  try {
    return JSON.stringify(JSON.parse(text), null, 2)
  } catch {
    return text
  }
}

// "YYYY-MM-DD HH:MM:SS UTC", or the text as it came when it is no time.
export function utcTimeText(value: string): string {
  const time = new Date(value)
  return Number.isNaN(time.getTime()) ? value : `${time.toISOString().slice(0, 19).replace('T', ' ')} UTC`
}
