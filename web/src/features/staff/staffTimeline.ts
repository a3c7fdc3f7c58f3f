import { britishDate } from './staffModel.ts'
import type { StaffRecord } from './staffReaders.ts'
import type { StaffLog } from './conductService.ts'

export interface TimelineEntry {
  key: string
  date: string
  text: string
}

// The employment timeline: the start, the member's logs (for readers of logs), then the disengagement.
export function timelineOf(staff: StaffRecord, logs: readonly StaffLog[] | null): TimelineEntry[] {
  const entries: TimelineEntry[] = [{ key: 'start', date: britishDate(staff.resumedOn), text: 'Employment started' }]
  for (const log of logs ?? []) entries.push({ key: `log-${String(log.id)}`, date: britishDate(log.date), text: `${log.category}: ${log.description}` })
  if (staff.disengaged) entries.push({ key: 'end', date: '', text: `Disengaged: ${staff.disengagementRemarks?.trim() || 'No reason recorded'}` })
  return entries
}
