import { RoomStatus } from '../hotelReaders.ts'

// A cleaning is scored by the checklist items ticked out of all of them.
export function cleaningScore(ticked: readonly boolean[]): { score: number; max: number } {
  return { score: ticked.filter(Boolean).length, max: ticked.length }
}

// Only a completed cleaning makes a room clean: a status change offers every other status.
export const StatusChoices: readonly number[] = [1, 2, 3, 4]

export const proposedStatus = (current: number): number => (current !== RoomStatus.clean && StatusChoices.includes(current) ? current : RoomStatus.dirty)
