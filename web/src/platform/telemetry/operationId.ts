function randomUuid(): string {
  if (typeof crypto !== 'undefined' && typeof crypto.randomUUID === 'function') return crypto.randomUUID()
  return `${String(Date.now())}-${Math.random().toString(16).slice(2)}`
}

export function createOperationId(prefix = 'operation'): string {
  return `${prefix}-${randomUuid()}`
}

// Drawn once per page load.
const sessionId = `session-${randomUuid()}`

export function getSessionId(): string {
  return sessionId
}
