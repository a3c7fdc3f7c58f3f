import { settings } from '../config/settings.ts'
import { UploadPath } from './telemetryLogger.ts'

export interface RequestDescription {
  endpoint: string
  queryKeys: string[]
}

function resolve(address: string): URL | null {
  try {
    return new URL(address, `${settings.apiBaseUrl}/`)
  } catch {
    return null
  }
}

// The path and the query's names; query values never enter a log record.
export function describeRequest(address: string): RequestDescription {
  const url = resolve(address)
  if (!url) return { endpoint: '[invalid-url]', queryKeys: [] }
  return { endpoint: url.pathname, queryKeys: [...new Set(url.searchParams.keys())].sort() }
}

export function shouldInstrument(address: string): boolean {
  const url = resolve(address)
  if (!url || url.pathname.endsWith(UploadPath)) return false
  try {
    const base = new URL(settings.apiBaseUrl)
    return url.origin === base.origin && url.pathname.startsWith(base.pathname.replace(/\/$/, ''))
  } catch {
    return false
  }
}
