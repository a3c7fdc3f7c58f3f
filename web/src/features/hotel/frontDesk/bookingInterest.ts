import type { BookingInterestDraft } from './frontDeskReaders.ts'

// What stops an interest from being recorded, if anything.
export function interestRefusal(draft: BookingInterestDraft): string | null {
  if (draft.customer.trim() === '' || draft.phone.trim() === '') return 'Enter the guest name and phone.'
  if (draft.roomTypeId <= 0) return 'Choose a room type.'
  if (draft.checkIn === '' || draft.checkOut === '' || draft.checkOut <= draft.checkIn) return 'Departure must be after arrival.'
  return null
}
