const MaxDepth = 4
const MaxText = 2_000
const MaxListItems = 25
const MaxEntries = 40

const SensitiveKey =
  /password|passcode|token|authorization|secret|card|pin|cookie|credential|otp|api.?key|function.?key|encryption.?key|verification.?code|webhook.?key/i
const BearerToken = /Bearer\s+[A-Za-z0-9\-._~+/]+=*/g
const Jwt = /eyJ[A-Za-z0-9_-]{10,}\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+/g

const ErrorFields = [
  'name',
  'message',
  'stack',
  'status',
  'statusText',
  'title',
  'detail',
  'type',
  'errorCode',
  'traceId',
  'category',
  'isRetryable',
  'code',
  'errors',
] as const

export function sanitizeText(text: string): string {
  const clean = text.replace(BearerToken, 'Bearer [REDACTED]').replace(Jwt, '[REDACTED_JWT]')
  return clean.length > MaxText ? `${clean.slice(0, MaxText)}…` : clean
}

export function isSensitiveKey(key: string): boolean {
  return SensitiveKey.test(key)
}

// Keeps secrets and bulk out of log records.
export function sanitize(value: unknown, depth = 0): unknown {
  if (value === null || value === undefined) return value
  if (depth > MaxDepth) return '[TRUNCATED]'
  if (typeof value === 'string') return sanitizeText(value)
  if (typeof value === 'number' || typeof value === 'boolean') return value
  if (value instanceof Error) {
    const fields = value as unknown as Record<string, unknown>
    return Object.fromEntries(
      ErrorFields.filter((field) => fields[field] !== undefined).map((field) => [field, sanitize(fields[field], depth + 1)]),
    )
  }
  if (Array.isArray(value)) return value.slice(0, MaxListItems).map((item) => sanitize(item, depth + 1))
  if (typeof value === 'object') {
    return Object.fromEntries(
      Object.entries(value)
        .slice(0, MaxEntries)
        .map(([key, item]) => [key, isSensitiveKey(key) ? '[REDACTED]' : sanitize(item, depth + 1)]),
    )
  }
  // Functions, symbols and big integers.
  return (value as { toString: () => string }).toString()
}
