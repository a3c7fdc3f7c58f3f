import { z } from 'zod'
import { replyOf } from '../../../shared/serviceCalls/replies.ts'
import { RoomStatus } from '../hotelReaders.ts'
import { ReservationStatus } from './frontDeskReaders.ts'

// A reserved room's current check-in details, read strictly: a check-in the
// service did not confirm in exactly these terms is never shown as done.

const PositiveId = z.number().int().positive()
const ReservedRoomCheckIn = z.object({
  id: PositiveId,
  reservationId: PositiveId,
  roomId: PositiveId,
  guestId: PositiveId,
  statusId: z.number().int(),
  roomStatusId: z.number().int(),
  roomCode: z.string(),
  roomDescription: z.string(),
  guestName: z.string(),
  checkIn: z.string(),
  checkOut: z.string(),
  guestProfileExists: z.boolean(),
  identificationValid: z.boolean(),
  identificationDocumentPresent: z.boolean(),
  cardRequired: z.boolean(),
  reasons: z.array(z.string()),
})
export type ReservedRoomCheckIn = z.output<typeof ReservedRoomCheckIn>

export const UnreadableCheckInText = 'Unable to read current room check-in details. Refresh before continuing.'

// The reply's `data`, else its `result`, else the reply itself, in exactly these terms.
export const CheckInReply = z.preprocess(replyOf, ReservedRoomCheckIn)

// The details count only for the reserved room that was asked about.
export function sameRoom(room: ReservedRoomCheckIn, id: number, reservationId: number): ReservedRoomCheckIn {
  if (room.id !== id || room.reservationId !== reservationId) throw new Error(UnreadableCheckInText)
  return room
}

const CardReason = 'Hotel.CheckIn.CardRequired'
const ReasonTexts: Readonly<Record<string, string>> = {
  'Hotel.CheckIn.Status': 'Only a pending reserved room can be checked in.',
  'Hotel.CheckIn.Room': 'This room must be clean before check-in. Ask housekeeping to complete cleaning.',
  'Hotel.CheckIn.GuestProfile': 'Add the allocated guest’s identification profile before check-in.',
  'Hotel.CheckIn.Identification': 'The allocated guest needs current, valid identification.',
  'Hotel.CheckIn.Document': 'The allocated guest’s identification document must be available before check-in.',
}
const OtherReasonText = 'This room needs attention before check-in. Refresh its current details.'

// The reasons to show, each once; the card requirement has its own alert.
export function reasonTexts(reasons: readonly string[]): string[] {
  return [...new Set(reasons.filter((reason) => reason !== CardReason).map((reason) => ReasonTexts[reason] ?? OtherReasonText))]
}

export function checkInAllowed(room: ReservedRoomCheckIn): boolean {
  return (
    room.statusId === ReservationStatus.pending &&
    room.roomStatusId === RoomStatus.clean &&
    room.guestProfileExists &&
    room.identificationValid &&
    room.identificationDocumentPresent &&
    !room.cardRequired &&
    room.reasons.length === 0
  )
}

// The service checked in the room that was asked for, for the guest that was expected.
export const checkInConfirmed = (reply: ReservedRoomCheckIn, asked: ReservedRoomCheckIn): boolean =>
  reply.statusId === ReservationStatus.checkedIn && reply.roomId === asked.roomId && reply.guestId === asked.guestId

export const CheckInTexts = {
  notConfirmed: 'Check-in was not confirmed. Refresh the current room status.',
  alreadyIn: 'The room currently shows Checked in. No additional check-in was sent.',
  review: 'Check-in was not confirmed. Review the current details before trying again.',
  card: 'This business requires an access card. Card encoding is unavailable here; use the existing reception application. Check-in cannot continue without the required card.',
  noCard: 'No access card will be encoded. Confirm this explicitly before checking the guest in.',
  loading: 'Loading current room check-in details…',
  loadFailed: 'Unable to load current check-in details. Try refreshing.',
  identification: 'Ask staff with guest-profile permission to update the allocated guest’s identification.',
  done: (code: string) => `Room ${code} is checked in. No access card was encoded.`,
  ask: (code: string) => `Check in room ${code} without an access card?`,
} as const
