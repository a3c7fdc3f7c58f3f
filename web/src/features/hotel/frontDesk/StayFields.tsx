import { TextField } from '../../../kit/Field.tsx'
import { GuestField } from './GuestField.tsx'
import type { StayPreview } from './useStayPreview.ts'

// Guest, check-in date and nights: the criteria every preview of a stay needs.
export function StayFields({ stay, disabled = false, findable = false }: { stay: StayPreview; disabled?: boolean; findable?: boolean }) {
  return (
    <>
      <GuestField value={stay.criteria.guestId} disabled={disabled} findable={findable} onChange={(guestId) => { stay.setCriteria({ guestId }) }} />
      <TextField label="Check-in date" type="date" value={stay.criteria.checkInDate} disabled={disabled} onChange={(event) => { stay.setCriteria({ checkInDate: event.target.value }) }} />
      <TextField label="Nights" inputMode="numeric" value={stay.criteria.nights} disabled={disabled} onChange={(event) => { stay.setCriteria({ nights: event.target.value }) }} />
    </>
  )
}
