export interface Notification {
  type: string
  message: unknown
  data: unknown
  timestamp: unknown
  [member: string]: unknown
}

const Members = ['type', 'message', 'data', 'timestamp'] as const

const upper = (name: string): string => name.charAt(0).toUpperCase() + name.slice(1)

// Members in camel case first, upper camel case second; the rest pass through.
export function normalizeNotification(payload: unknown): Notification {
  const source = typeof payload === 'object' && payload !== null ? (payload as Record<string, unknown>) : {}
  const result: Record<string, unknown> = { ...source }
  for (const name of Members) result[name] = source[name] ?? source[upper(name)]
  return { ...result, type: typeof result.type === 'string' ? result.type : '' } as Notification
}
