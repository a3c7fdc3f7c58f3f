import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { recordedNotice, useWrite } from '../../../shared/attemptKeys/index.ts'
import { ActionFailedText } from '../usePageAction.ts'
import { roomStatusName } from '../hotelReaders.ts'
import { HotelService, HotelWrites } from '../hotelService.ts'
import { hotelKeys } from '../queryKeys.ts'
import { checkInAllowed, checkInConfirmed, CheckInTexts, reasonTexts, UnreadableCheckInText, type ReservedRoomCheckIn } from './checkIn.ts'
import { ReservationStatus, reservationStatusName } from './frontDeskReaders.ts'
import { FrontDeskQueries } from './frontDeskQueries.ts'
import { IdentificationDialog } from './IdentificationDialog.tsx'

interface Props {
  reservedRoomId: number
  reservationId: number
  canUpdateIdentification: boolean
  onClose: () => void
}

type Outcome = { tone: 'success' | 'danger' | 'warning'; text: string } | null

// One reserved room's current details and its check-in without an access card.
export function CheckInPanel({ reservedRoomId, reservationId, canUpdateIdentification, onClose }: Props) {
  const client = useQueryClient()
  const key = hotelKeys.detail({ reservedRoom: reservedRoomId })
  const details = useQuery(FrontDeskQueries.reservedRoom(reservedRoomId, reservationId))
  const [asking, setAsking] = useState(false)
  const [identifying, setIdentifying] = useState(false)
  const [outcome, setOutcome] = useState<Outcome>(null)
  // A state-guarded write: the service checks the room and guest expected, so no key goes with it.
  const checkIn = useWrite({
    endpoint: HotelWrites.checkIn,
    kind: 'hotel-check-in',
    scope: String(reservedRoomId),
    send: (body: { expectedRoomId: number; expectedGuestId: number; continueWithoutCard: boolean }, signal) => HotelService.checkInReservedRoom(reservedRoomId, reservationId, body, signal),
    reload: () => client.invalidateQueries({ queryKey: hotelKeys.lists() }),
    failure: ActionFailedText,
  })

  // After any failure the room is read again and shown as the service now has
  // it. A check-in that got no answer and reads back as this room checked in
  // for this guest was recorded.
  const afterFailure = async (room: ReservedRoomCheckIn, failure: 'mismatch' | 'unanswered' | 'refused'): Promise<void> => {
    const fresh = await HotelService.getReservedRoom(reservedRoomId, reservationId).catch(() => null)
    if (fresh !== null) client.setQueryData(key, fresh)
    else void details.refetch()
    if (failure === 'unanswered' && fresh !== null && checkInConfirmed(fresh, room)) setOutcome({ tone: 'success', text: recordedNotice(CheckInTexts.done(room.roomCode)) })
    else if (fresh?.statusId === ReservationStatus.checkedIn) setOutcome({ tone: 'warning', text: CheckInTexts.alreadyIn })
    else setOutcome({ tone: 'danger', text: failure === 'mismatch' ? CheckInTexts.notConfirmed : CheckInTexts.review })
  }

  const confirm = async (room: ReservedRoomCheckIn): Promise<void> => {
    setAsking(false)
    setOutcome(null)
    const result = await checkIn.submit({ expectedRoomId: room.roomId, expectedGuestId: room.guestId, continueWithoutCard: true })
    if (result.kind === 'confirmed' && checkInConfirmed(result.result, room)) {
      client.setQueryData(key, result.result)
      setOutcome({ tone: 'success', text: CheckInTexts.done(room.roomCode) })
    } else if (result.kind !== 'busy') await afterFailure(room, result.kind === 'confirmed' ? 'mismatch' : result.kind === 'unanswered' ? 'unanswered' : 'refused')
  }

  const room = details.data
  const pending = room?.statusId === ReservationStatus.pending
  return (
    <Modal open onClose={onClose} closable={!checkIn.busy} title="Room check-in" width="lg">
      {details.isLoading && <p>{CheckInTexts.loading}</p>}
      {details.isError && (
        <Alert
          action={
            <Button size="sm" onClick={() => void details.refetch()}>
              Retry room details
            </Button>
          }
        >
          {details.error instanceof Error && details.error.message === UnreadableCheckInText ? UnreadableCheckInText : describeError(details.error, CheckInTexts.loadFailed)}
        </Alert>
      )}
      {room && (
        <>
          <dl className="hotel-figures" aria-label="Current room check-in details">
            <dt>Allocated guest</dt>
            <dd>{room.guestName}</dd>
            <dt>Room</dt>
            <dd>
              {room.roomCode} · {room.roomDescription}
            </dd>
            <dt>Arrival</dt>
            <dd>{room.checkIn}</dd>
            <dt>Departure</dt>
            <dd>{room.checkOut}</dd>
            <dt>Reservation status</dt>
            <dd>{reservationStatusName(room.statusId)}</dd>
            <dt>Room status</dt>
            <dd>{roomStatusName(room.roomStatusId)}</dd>
            <dt>Guest profile</dt>
            <dd>{room.guestProfileExists ? 'Present' : 'Missing'}</dd>
            <dt>Identification</dt>
            <dd>{room.identificationValid ? 'Current and valid' : 'Needs updating'}</dd>
            <dt>Identification document</dt>
            <dd>{room.identificationDocumentPresent ? 'Available' : 'Not available'}</dd>
          </dl>
          {pending && (
            <>
              {reasonTexts(room.reasons).map((text) => (
                <Alert key={text} tone="warning">
                  {text}
                </Alert>
              ))}
              {canUpdateIdentification ? (
                <Button size="sm" disabled={checkIn.busy} onClick={() => { setIdentifying(true) }}>
                  {room.guestProfileExists ? 'Update identification' : 'Add identification'}
                </Button>
              ) : (
                !(room.guestProfileExists && room.identificationValid && room.identificationDocumentPresent) && <p className="hotel-note">{CheckInTexts.identification}</p>
              )}
              {room.cardRequired ? <Alert>{CheckInTexts.card}</Alert> : <p className="hotel-note">{CheckInTexts.noCard}</p>}
              <Button variant="primary" disabled={!checkInAllowed(room) || checkIn.busy} busy={checkIn.busy} onClick={() => { setAsking(true) }}>
                Check in without an access card
              </Button>
            </>
          )}
        </>
      )}
      {outcome && <Alert tone={outcome.tone}>{outcome.text}</Alert>}
      {identifying && room && (
        <IdentificationDialog
          guestId={room.guestId}
          guestName={room.guestName}
          onClose={() => { setIdentifying(false) }}
          onSaved={() => {
            setIdentifying(false)
            setOutcome({ tone: 'success', text: 'Identification saved. The room details are read again.' })
            void details.refetch()
          }}
        />
      )}
      <ConfirmDialog
        open={asking && room !== undefined}
        onClose={() => { setAsking(false) }}
        onConfirm={() => {
          if (room) void confirm(room)
        }}
        title="Check in"
        message={room ? CheckInTexts.ask(room.roomCode) : ''}
        confirmLabel="Check in"
        variant="primary"
      />
    </Modal>
  )
}
