import { z } from 'zod'
import { ApiClient } from '../api/apiClient.ts'
import { ApiError } from '../api/apiError.ts'
import { readReply } from '../api/readReply.ts'
import { is_desktop_host } from '../runtime/runtime.ts'
import { TelemetryLogger } from '../telemetry/telemetryLogger.ts'
import { VersionService } from './versionService.ts'
import { getState, setState } from './versionState.ts'

export type StartupVersionAnswer =
  | { checked: true; updateAvailable: boolean; version: string; severity: string }
  | { checked: false; reason: 'unsupported-runtime' | 'timeout' | 'failed'; error?: unknown }

export const StartupCheckTimeoutMs = 8_000
// The desktop host's platforms. The check runs on Linux as on Windows; the
// X-Platform header still says what the page detects.
const DesktopPlatforms: ReadonlySet<string> = new Set(['windows', 'linux'])

// The release record: its fields are checked one by one as they are taken.
const ReleaseReply = z.record(z.string(), z.unknown().optional())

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
    const reply = await ApiClient.get('/environment/version', {
      reply: 'json',
      content: 'none',
      identity: 'none',
      authorization: 'none',
      operationId,
      timeoutMs: StartupCheckTimeoutMs,
      restartSetup: false,
      failure: (status) => `Release status request returned ${String(status)}.`,
    })
    const release = readReply(ReleaseReply, reply.data, 'Release status')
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
