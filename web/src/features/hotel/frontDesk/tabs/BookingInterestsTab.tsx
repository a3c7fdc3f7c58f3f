import { useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../../kit/Alert.tsx'
import { Button } from '../../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../../kit/ConfirmDialog.tsx'
import { Field, Select, TextField } from '../../../../kit/Field.tsx'
import { SearchBar } from '../../../../kit/SearchBar.tsx'
import { Table, TableHead } from '../../../../kit/Table.tsx'
import { describeError } from '../../../../platform/api/describeError.ts'
import { HotelService } from '../../hotelService.ts'
import { hotelKeys } from '../../queryKeys.ts'
import { LoadFailedText, usePageAction } from '../../usePageAction.ts'
import { useBookings, useProperty } from '../frontDeskQueries.ts'
import type { BookingInterest, BookingInterestDraft } from '../frontDeskReaders.ts'
import { interestRefusal } from '../bookingInterest.ts'
import { isolatedText } from '../../../../kit/isolatedText.ts'

const emptyDraft: BookingInterestDraft = { customer: '', phone: '', email: '', roomTypeId: 0, checkIn: '', checkOut: '' }

const matches = (interest: BookingInterest, search: string): boolean =>
  [interest.customer, interest.phone, interest.email].some((text) => text.toLowerCase().includes(search.trim().toLowerCase()))

export function BookingInterestsTab() {
  const client = useQueryClient()
  const bookings = useBookings()
  const property = useProperty()
  const action = usePageAction()
  const [search, setSearch] = useState('')
  const [draft, setDraft] = useState(emptyDraft)
  const [refusal, setRefusal] = useState<string | null>(null)
  const [cancelling, setCancelling] = useState<BookingInterest | null>(null)
  const roomTypes = property.data?.roomTypes ?? []
  const typeName = (id: number): string => roomTypes.find((type) => type.id === id)?.description ?? '—'
  const reload = () => client.invalidateQueries({ queryKey: hotelKeys.list('bookings') })
  const edit = (change: Partial<BookingInterestDraft>): void => {
    setDraft((before) => ({ ...before, ...change }))
    setRefusal(null)
  }

  const record = async (): Promise<void> => {
    const refused = interestRefusal(draft)
    setRefusal(refused)
    if (refused !== null) return
    const trimmed = { ...draft, customer: draft.customer.trim(), phone: draft.phone.trim(), email: draft.email.trim() }
    const done = await action.start({ run: () => HotelService.createBooking(trimmed), reload, success: () => 'Expression of interest recorded. No room has been reserved.' })
    if (done) setDraft(emptyDraft)
  }

  const cancel = async (interest: BookingInterest): Promise<void> => {
    await action.start({ run: () => HotelService.cancelBooking(interest.id), reload, success: () => 'Booking interest cancelled.' })
    setCancelling(null)
  }

  return (
    <div className="hotel-tab">
      {action.notice && <Alert tone={action.notice.tone}>{action.notice.text}</Alert>}
      <form
        className="hotel-form"
        aria-label="New booking interest"
        onSubmit={(event) => {
          event.preventDefault()
          void record()
        }}
      >
        <p className="hotel-note">An enquiry allocates no room, holds no availability, takes no payment and deducts no consumables.</p>
        <TextField label="Guest name" maxLength={50} value={draft.customer} onChange={(event) => { edit({ customer: event.target.value }) }} />
        <TextField label="Phone" maxLength={50} value={draft.phone} onChange={(event) => { edit({ phone: event.target.value }) }} />
        <TextField label="E-mail" type="email" maxLength={50} value={draft.email} onChange={(event) => { edit({ email: event.target.value }) }} />
        <Field label="Room type">
          {({ id }) => (
            <Select id={id} value={String(draft.roomTypeId)} onChange={(event) => { edit({ roomTypeId: Number(event.target.value) }) }}>
              <option value="0">Choose a room type</option>
              {roomTypes.map((type) => (
                <option key={type.id} value={String(type.id)}>
                  {type.description}
                </option>
              ))}
            </Select>
          )}
        </Field>
        <TextField label="Arrival" type="date" value={draft.checkIn} onChange={(event) => { edit({ checkIn: event.target.value }) }} />
        <TextField label="Departure" type="date" value={draft.checkOut} onChange={(event) => { edit({ checkOut: event.target.value }) }} />
        {refusal && <p className="kit-field__error" role="alert">{refusal}</p>}
        <Button type="submit" variant="primary" busy={action.running}>
          Record interest
        </Button>
      </form>
      <SearchBar value={search} onChange={setSearch} placeholder="Search guest, phone or e-mail" />
      {bookings.isError ? (
        <Alert>{describeError(bookings.error, LoadFailedText)}</Alert>
      ) : (
        <Table label="Booking interests">
          <TableHead titles={['Guest', 'Phone', 'Room type', 'Arrival', 'Departure', '']} />
          <tbody>
            {(bookings.data ?? [])
              .filter((interest) => matches(interest, search))
              .map((interest) => (
                <tr key={interest.id}>
                  <td>{interest.customer}</td>
                  <td>{interest.phone}</td>
                  <td>{typeName(interest.roomTypeId)}</td>
                  <td>{interest.checkIn.slice(0, 10)}</td>
                  <td>{interest.checkOut.slice(0, 10)}</td>
                  <td>
                    <Button size="sm" disabled={action.running} onClick={() => { setCancelling(interest) }}>
                      Cancel
                    </Button>
                  </td>
                </tr>
              ))}
          </tbody>
        </Table>
      )}
      <ConfirmDialog
        open={cancelling !== null}
        onClose={() => {
          if (!action.running) setCancelling(null)
        }}
        onConfirm={() => {
          if (cancelling) void cancel(cancelling)
        }}
        title="Cancel booking interest?"
        message={`Remove the expression of interest for ${isolatedText(cancelling?.customer.trim() || 'this guest')}? No payment or room allocation is affected.`}
        confirmLabel="Cancel interest"
        cancelLabel="Keep"
        variant="danger"
        loading={action.running}
      />
    </div>
  )
}
