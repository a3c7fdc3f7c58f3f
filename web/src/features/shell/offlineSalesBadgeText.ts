import type { QueueCounts } from '../../shared/offlineSales/offlineSalesQueue.ts'

export type BadgeCounts = Pick<QueueCounts, 'queued' | 'syncing' | 'failed' | 'conflict'>

// How the badge looks: a sale that failed or needs review before one that is
// on its way, and a sale only waiting after both.
export type BadgeLook = { label: 'Offline'; tone: 'danger' } | { label: 'Syncing'; tone: 'syncing' } | { label: 'Offline'; tone: 'waiting' }

export function badgeLook(counts: BadgeCounts): BadgeLook {
  if (counts.failed > 0 || counts.conflict > 0) return { label: 'Offline', tone: 'danger' }
  if (counts.syncing > 0) return { label: 'Syncing', tone: 'syncing' }
  return { label: 'Offline', tone: 'waiting' }
}

// The tooltip: the sales only on this device, then the queue's counts; without
// counts (the queue could not be read) only the first.
export function badgeTooltip(deviceCount: number, counts: BadgeCounts | null): string {
  const held = `${String(deviceCount)} offline sale${deviceCount === 1 ? '' : 's'} only on this device`
  if (counts === null) return held
  return [held, `${String(counts.queued)} queued`, `${String(counts.syncing)} syncing`, `${String(counts.failed)} failed`, `${String(counts.conflict)} needs review`].join(' | ')
}
