import { settings } from '../config/settings.ts'
import { callHost } from '../host/hostBridge.ts'
import { HostCommand } from '../host/hostCommands.ts'
import { identityHeaders, storedAccessToken } from '../api/requestIdentity.ts'
import { is_desktop_host } from '../runtime/runtime.ts'
import { getClientHeaders } from '../version/versionState.ts'
import type { ClientLogRecord, LogLevel } from './clientLogRecord.ts'
import { logContext } from './logContext.ts'
import { createOperationId, getSessionId } from './operationId.ts'
import { sanitize, sanitizeText } from './sanitize.ts'
import { appendToBuffer, readBuffer, removeFromBuffer } from './telemetryBuffer.ts'

export const UploadPath = '/client-telemetry'
export const UploadBatchSize = 50
// After a failed upload the next attempt waits this long, whatever is logged meanwhile.
export const UploadRetryDelayMs = 30_000
const MaxEventLength = 160

type RawConsole = Pick<Console, 'error' | 'warn' | 'info'>

function rawConsole(): RawConsole {
  return (globalThis as { __QUILLMAR_RAW_CONSOLE__?: RawConsole }).__QUILLMAR_RAW_CONSOLE__ ?? console
}

function isOnline(): boolean {
  return typeof navigator === 'undefined' || navigator.onLine
}

let running: Promise<void> | null = null
let nextAttemptAt = 0

async function upload(): Promise<void> {
  const token = storedAccessToken()
  const batch = readBuffer().slice(0, UploadBatchSize)
  if (batch.length === 0 || settings.apiBaseUrl === '' || !isOnline() || !token) return
  if (Date.now() < nextAttemptAt) return
  try {
    const response = await fetch(`${settings.apiBaseUrl}${UploadPath}`, {
      method: 'POST',
      credentials: 'include',
      headers: {
        'Content-Type': 'application/json',
        Accept: 'application/json',
        Authorization: `Bearer ${token}`,
        ...getClientHeaders(),
        ...identityHeaders(true),
        'X-Correlation-Id': batch[0].operationId ?? createOperationId('telemetry'),
      },
      body: JSON.stringify({ entries: batch }),
    })
    if (response.ok) {
      removeFromBuffer(batch)
      nextAttemptAt = 0
    } else {
      nextAttemptAt = Date.now() + UploadRetryDelayMs
    }
  } catch (error) {
    nextAttemptAt = Date.now() + UploadRetryDelayMs
    throw error
  }
}

function flush(): Promise<void> {
  running ??= upload().finally(() => {
    running = null
  })
  return running
}

function sendToHost(record: ClientLogRecord): void {
  if (!is_desktop_host()) return
  // callHost never rejects: a failing bridge cannot feed the rejection logger.
  void callHost(HostCommand.logEvent, { entry: JSON.stringify(record) })
}

function writeToConsole(level: LogLevel, record: ClientLogRecord): void {
  const out = rawConsole()
  const line = `[${record.event}] ${record.message}`
  if (level === 'error') out.error(line, record.properties)
  else if (level === 'warning') out.warn(line, record.properties)
  else out.info(line, record.properties)
}

// Written to the console and uploaded a moment after the work that logged,
// together: a sale on its way out and the screen it draws go first.
const WriteOutDelayMs = 250
let unwritten: [LogLevel, ClientLogRecord][] = []
let writeOutTimer: ReturnType<typeof setTimeout> | null = null

function writeOut(): void {
  writeOutTimer = null
  const lines = unwritten
  unwritten = []
  for (const [level, record] of lines) writeToConsole(level, record)
  if (isOnline() && storedAccessToken()) flush().catch(() => undefined)
}

function log(level: LogLevel, event: string, message: string, properties: Record<string, unknown> = {}): ClientLogRecord {
  const operationId = typeof properties.operationId === 'string' ? properties.operationId : undefined
  const record: ClientLogRecord = {
    timestamp: new Date().toISOString(),
    level,
    event: (event || 'client.event').slice(0, MaxEventLength),
    message: sanitizeText(message),
    sessionId: getSessionId(),
    ...(operationId ? { operationId } : {}),
    context: sanitize(logContext()) as Record<string, unknown>,
    properties: sanitize(properties) as Record<string, unknown>,
  }
  appendToBuffer(record)
  sendToHost(record)
  unwritten.push([level, record])
  writeOutTimer ??= setTimeout(writeOut, WriteOutDelayMs)
  return record
}

export const TelemetryLogger = {
  log,
  info: (event: string, message: string, properties?: Record<string, unknown>) => log('information', event, message, properties),
  warning: (event: string, message: string, properties?: Record<string, unknown>) => log('warning', event, message, properties),
  error: (event: string, message: string, properties?: Record<string, unknown>) => log('error', event, message, properties),
  createOperationId,
  getSessionId,
  flush,
} as const

// For tests: forget a pending retry delay.
export function resetUploadDelay(): void {
  nextAttemptAt = 0
}
