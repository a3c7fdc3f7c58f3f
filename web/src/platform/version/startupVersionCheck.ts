import { z } from 'zod'
import { ApiError } from '../api/apiError.ts'
import { endpoint } from '../api/endpoint.ts'
import { is_desktop_host } from '../runtime/runtime.ts'
import { TelemetryLogger } from '../telemetry/telemetryLogger.ts'
import { VersionService } from './versionService.ts'
import { getState, ReleaseFields, setState } from './versionState.ts'

export type StartupVersionAnswer =
  | { checked: true; updateAvailable: boolean; version: string; severity: string }
  | { checked: false; reason: 'unsupported-runtime' | 'timeout' | 'failed'; error?: unknown }

export const StartupCheckTimeoutMs = 8_000
// The desktop host's platforms. The check runs on Linux as on Windows; the
// X-Platform header still says what the page detects.
const DesktopPlatforms: ReadonlySet<string> = new Set(['windows', 'linux'])

// The release record: a field that is no text is left unread, and each one
// taken is checked as it is taken.
const ReleaseReply = z.looseObject(Object.fromEntries(ReleaseFields.map((field) => [field, z.string().nullish().catch(null)])))

// Asked before anyone signs in, with the client headers only; a refusal
// restarts no set-up.
const getRelease = endpoint({
  method: 'GET',
  path: '/environment/version',
  reply: ReleaseReply,
  read: 'json',
  access: 'anonymous',
  label: 'Release status',
  options: { content: 'none', timeoutMs: StartupCheckTimeoutMs, restartSetup: false, failure: (status) => `Release status request returned ${String(status)}.` },
})

async function check(): Promise<StartupVersionAnswer> {
  const state = getState()
  const operationId = TelemetryLogger.createOperationId('startup-version')
  TelemetryLogger.info('app.update.startup-check.started', 'Checking active backend release status', {
    operationId,
    runtime: state.runtime,
    platform: state.platform,
    clientVersion: state.clientVersion,
  })
  try {
    const release = await getRelease({ operationId })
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
    return { checked: false, reason: error instanceof ApiError && error.kind === 'timeout' ? 'timeout' : 'failed', error }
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
