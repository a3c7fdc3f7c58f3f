export type LogLevel = 'information' | 'warning' | 'error'

export interface ClientLogRecord {
  timestamp: string
  level: LogLevel
  event: string
  message: string
  sessionId: string
  operationId?: string
  context: Record<string, unknown>
  properties: Record<string, unknown>
}
