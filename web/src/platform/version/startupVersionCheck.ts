import { settings } from '../config/settings.ts'
import { is_desktop_host } from '../runtime/runtime.ts'
import { TelemetryLogger } from '../telemetry/telemetryLogger.ts'
import { VersionService } from './versionService.ts'
import { getClientHeaders, getState, setState } from './versionState.ts'

export type StartupVersionAnswer =
  | { checked: true; updateAvailable: boolean; version: string; severity: string }
  | { checked: false; reason: 'unsupported-runtime' | 'timeout' | 'failed'; error?: unknown }

export const StartupCheckTimeoutMs = 8_000
// The desktop host's platforms. The check runs on Linux as on Windows; the
// X-Platform header still says what the page detects.
const DesktopPlatforms: ReadonlySet<string> = new Set(['windows', 'linux'])

async function check(): Promise<StartupVersionAnswer> {
  const state = getState()
  const operationId = TelemetryLogger.createOperationId('startup-version')
  const abort = new AbortController()
  const timer = setTimeout(() => {
    abort.abort()
  }, StartupCheckTimeoutMs)
  TelemetryLogger.info('app.update.startup-check.started', 'Checking active backend release status', {
    operationId,
    runtime: state.runtime,
    platform: state.platform,
    clientVersion: state.clientVersion,
  })
  try {
    const response = await fetch(`${settings.apiBaseUrl}/environment/version`, {
      headers: getClientHeaders(),
      signal: abort.signal,
    })
    if (!response.ok) throw new Error(`Release status request returned ${String(response.status)}.`)
    const release = (await response.json()) as Record<string, unknown>
    setState({ updateSeverity: 'none', ...VersionService.releasePatch((field) => release[field]) })
    const { backendVersion, updateSeverity } = getState()
    const updateAvailable = updateSeverity !== 'none'
    TelemetryLogger.info('app.update.startup-check.completed', 'Active backend release status checked', {
      operationId,
      backendVersion,
      updateSeverity,
      updateAvailable,
    })
    return { checked: true, updateAvailable, version: backendVersion, severity: updateSeverity }
  } catch (error) {
    TelemetryLogger.warning(
      'app.update.startup-check.failed',
      'Could not check the active backend release status; startup will continue',
      { operationId, error },
    )
    return { checked: false, reason: abort.signal.aborted ? 'timeout' : 'failed', error }
  } finally {
    clearTimeout(timer)
  }
}

let answer: Promise<StartupVersionAnswer> | null = null

// Once per page load; never fails.
export function checkStartupVersion(): Promise<StartupVersionAnswer> {
  if (!is_desktop_host() || !DesktopPlatforms.has(getState().platform)) {
    return Promise.resolve({ checked: false, reason: 'unsupported-runtime' })
  }
  answer ??= check()
  return answer
}
