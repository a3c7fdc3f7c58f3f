import { Alert } from '../../../../kit/Alert.tsx'
import { Button } from '../../../../kit/Button.tsx'
import { localToday } from '../../../../shared/transactorAccounts/placeOfPosting.ts'
import { StayFields } from '../StayFields.tsx'
import { AvailableRooms, QuoteFigures } from '../StayRooms.tsx'
import { criteriaComplete, useStayPreview } from '../useStayPreview.ts'

const Texts = { availability: 'Unable to check availability. Try again when online.', quote: 'Unable to prepare the quote.', quoteAfter: ' Check availability again before retrying.' }

// A read-only preview: which rooms are free for a stay and what they would cost.
export function AvailabilityTab() {
  const stay = useStayPreview(Texts, { guestId: null, checkInDate: localToday(), nights: '1' })
  const { availability, quote } = stay
  return (
    <div className="hotel-tab">
      <p className="hotel-note">Nothing is held or charged: availability and quotes are previews only.</p>
      <form
        className="hotel-form"
        aria-label="Stay"
        onSubmit={(event) => {
          event.preventDefault()
          void stay.checkAvailability()
        }}
      >
        <StayFields stay={stay} />
        <Button type="submit" variant="primary" disabled={!criteriaComplete(stay.criteria)} busy={availability.status === 'loading'}>
          Check availability
        </Button>
      </form>
      {availability.status === 'failed' && <Alert>{availability.text}</Alert>}
      {availability.status === 'ready' && (
        <>
          <AvailableRooms availability={availability.data} selected={stay.roomIds} onToggle={stay.toggleRoom} />
          <Button disabled={stay.roomIds.length === 0} busy={quote.status === 'loading'} onClick={() => void stay.prepareQuote()}>
            Prepare quote
          </Button>
        </>
      )}
      {quote.status === 'failed' && <Alert>{quote.text}</Alert>}
      {quote.status === 'ready' && <QuoteFigures quote={quote.data} />}
    </div>
  )
}
