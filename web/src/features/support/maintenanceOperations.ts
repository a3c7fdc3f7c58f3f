import type { SupportJob } from './supportReaders.ts'

export type OperationTab = 'updates' | 'maintenance'
export interface Operation {
  id: string
  title: string
  description: string
  tab: OperationTab
}

export const Operations: readonly Operation[] = [
  { id: 'upgrade', title: 'Update database', description: 'Apply pending packaged updates, then refresh views, procedures and functions.', tab: 'updates' },
  { id: 'replay-from', title: 'Replay updates from a version', description: 'Run the selected packaged version through the latest, inclusively, then refresh database objects.', tab: 'updates' },
  { id: 'replay-one', title: 'Replay one update', description: 'Run the selected packaged script and the latest script, then refresh database objects and restore the current version.', tab: 'updates' },
  { id: 'reset-views', title: 'Reset views', description: 'Recreate packaged views, procedures and functions. This affects more than views alone.', tab: 'maintenance' },
  { id: 'reset-stocks', title: 'Reset stock balances', description: 'Rebuild opening balances and today’s movements from the stock ledger. Inventory quantities are not zeroed.', tab: 'maintenance' },
  { id: 'reset-profile-prices', title: 'Reset profile prices', description: 'Rebuild the derived price cache from existing profile definitions. Source price settings are retained.', tab: 'maintenance' },
  { id: 'refresh-outlets', title: 'Refresh outlets', description: 'Refresh outlet names and add missing outlets from the business directory. Existing outlet activation settings are retained.', tab: 'maintenance' },
  { id: 'reset-daily-state', title: 'Reset daily task state', description: 'Allow daily maintenance to run again at its next scheduled execution. This action does not run financial tasks.', tab: 'maintenance' },
]

export const isReplay = (operation: string): boolean => operation === 'replay-from' || operation === 'replay-one'

export interface DatabaseInfo {
  environment?: string
  version?: string
  currentVersion?: string
  manifestHash?: string
  scripts?: { version: string }[]
  pendingScripts?: string[]
}

// Versions a replay may start from: three or more whole-number parts, the first 2 or more.
export function replayVersions(scripts: readonly { version: string }[]): string[] {
  return scripts
    .map((script) => script.version)
    .filter((version) => {
      const parts = version.split('.')
      return parts.length >= 3 && parts.every((part) => /^\d+$/.test(part)) && Number(parts[0]) >= 2
    })
}

const RefreshEnding = '; then refresh views, procedures and functions.'

export function operationPlan(operation: Operation, version: string | null, info: DatabaseInfo): string {
  const versions = (info.scripts ?? []).map((script) => script.version)
  if (operation.id === 'replay-from' && version !== null) {
    return `Scripts: ${versions.slice(versions.indexOf(version)).join(', ')}${RefreshEnding}`
  }
  if (operation.id === 'replay-one' && version !== null) {
    const current = info.currentVersion ?? ''
    return `Scripts: ${[...new Set([version, current])].join(', ')}${RefreshEnding}`
  }
  if (operation.id === 'upgrade') {
    const pending = info.pendingScripts ?? []
    return `Pending scripts: ${pending.length > 0 ? pending.join(', ') : 'none'}${RefreshEnding} Historical updates may include data changes; obtain department approval before continuing.`
  }
  return operation.description
}

export const UnconfirmedText = 'An earlier request has no confirmed outcome. Verify database state before continuing. This starts a new operation with a new request key; it does not resume or retry the earlier request.'
export const VerificationAgeMs = 15 * 60_000

export const isOpenJob = (job: SupportJob): boolean => job.status === 'queued' || job.status === 'running'

export function needsVerification(job: SupportJob, now = Date.now()): boolean {
  const started = job.startedAt ? Date.parse(job.startedAt) : Number.NaN
  return job.status === 'running' && Number.isFinite(started) && now - started > VerificationAgeMs
}
