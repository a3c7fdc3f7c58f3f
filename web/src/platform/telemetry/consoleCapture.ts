import { sanitize } from './sanitize.ts'
import { TelemetryLogger } from './telemetryLogger.ts'

let installed = false
let capturing = false

function capture(level: 'error' | 'warn', own: (...args: unknown[]) => void): (...args: unknown[]) => void {
  return (...args: unknown[]) => {
    own(...args)
    // A console call made while logging is not logged again.
    if (capturing) return
    capturing = true
    try {
      const [first, ...rest] = args
      const message = typeof first === 'string' ? first : `${level} message`
      const properties = { arguments: sanitize(rest) }
      if (level === 'error') TelemetryLogger.error('console.error', message, properties)
      else TelemetryLogger.warning('console.warn', message, properties)
    } finally {
      capturing = false
    }
  }
}

// Console errors and warnings become log records.
export const ConsoleCapture = {
  install(): void {
    if (installed) return
    installed = true
    const raw = { error: console.error.bind(console), warn: console.warn.bind(console), info: console.info.bind(console) }
    ;(globalThis as { __QUILLMAR_RAW_CONSOLE__?: typeof raw }).__QUILLMAR_RAW_CONSOLE__ = raw
    console.error = capture('error', raw.error)
    console.warn = capture('warn', raw.warn)
  },
} as const
