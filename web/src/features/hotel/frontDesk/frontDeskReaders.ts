import { z } from 'zod'

// The front desk's replies: booking interests, availability, quotes and reservations.

const Id = z.coerce.number()
const Text = z.string().nullish().transform((value) => value ?? '')
const Figure = z.coerce.number().catch(0)
// A money figure kept as it came: only the exact-money rules may read it.
const Received = z.union([z.number(), z.string()]).nullish().transform((value) => value ?? null)

export const BookingInterest = z.looseObject({
  id: Id,
  customer: Text,
  phone: Text,
  email: Text,
  roomTypeId: Figure,
  checkIn: Text,
  checkOut: Text,
})
export type BookingInterest = z.output<typeof BookingInterest>
export interface BookingInterestDraft {
  customer: string
  phone: string
  email: string
  roomTypeId: number
  checkIn: string
  checkOut: string
}

const AvailableRoom = z.looseObject({
  id: Id,
  code: Text,
  description: Text,
  roomType: Text,
  statusId: Figure,
  nightlyPrice: Received,
  nightlyTax: Received,
})
export type AvailableRoom = z.output<typeof AvailableRoom>

export const Availability = z.looseObject({
  checkIn: Text,
  checkOut: Text,
  nights: Figure,
  taxExempt: z.boolean().catch(false),
  taxModeId: Figure,
  taxRate: Figure,
  rooms: z.array(AvailableRoom).catch([]),
})
export type Availability = z.output<typeof Availability>

export const Quote = z.looseObject({
  customerId: Figure,
  rooms: z.array(AvailableRoom.omit({ description: true, statusId: true })).catch([]),
  nights: Figure,
  checkIn: Text,
  checkOut: Text,
  taxExempt: z.boolean().catch(false),
  taxModeId: Figure,
  taxRate: Figure,
  gross: Received,
  discount: Received,
  tax: Received,
  total: Received,
})
export type Quote = z.output<typeof Quote>

export const ReservationStatusNames: Readonly<Record<number, string>> = { 0: 'Pending', 1: 'Checked in', 2: 'Checked out', 3: 'Cancelled', 4: 'Booking' }
export const ReservationStatus = { pending: 0, checkedIn: 1 } as const
export const reservationStatusName = (statusId: number): string => ReservationStatusNames[statusId] ?? 'Unknown'

const TaxModes: Readonly<Record<number, string>> = { 0: 'No tax', 1: 'Tax included in price', 2: 'Tax added to price' }
export const taxModeName = (taxModeId: number): string => TaxModes[taxModeId] ?? 'Unknown'

export const ReservationItem = z.looseObject({
  id: Id,
  receiptNo: Text,
  guestName: Text,
  checkIn: Text,
  checkOut: Text,
  total: Received,
  rooms: z.array(z.looseObject({ id: Id, roomId: Id, code: Text, description: Text, statusId: Figure })).catch([]),
})
export type ReservationItem = z.output<typeof ReservationItem>

export const ReservationPage = z.looseObject({ items: z.array(ReservationItem).catch([]), hasMore: z.boolean().catch(false) })

export const NoReceiptText = 'The server did not return a reservation receipt. Retry this submission to check its result.'

class ReceiptMissing extends Error {
  // The service may have recorded it: only a retry of the same request tells.
  readonly isOutcomeUnknown = true
}

// A reply read but without a receipt: not confirmed, so a retry must follow.
export function receiptOf(value: unknown): { reservationId: number; receiptNo: string } {
  const reply = (typeof value === 'object' && value !== null ? value : {}) as { reservationId?: unknown; receiptNo?: unknown }
  const reservationId = Number(reply.reservationId)
  const receiptNo = typeof reply.receiptNo === 'string' || typeof reply.receiptNo === 'number' ? String(reply.receiptNo) : ''
  if (Number.isSafeInteger(reservationId) && reservationId > 0 && receiptNo !== '') return { reservationId, receiptNo }
  throw new ReceiptMissing(NoReceiptText)
}

export interface ReservationRequest {
  customerId: number
  checkInDate: string
  nights: number
  roomIds: number[]
  storeId: number
  pointOfSaleId: number
  // The quote's total as it was received.
  expectedTotal: number | string
  payments: Record<string, unknown>[]
  discountPercent: 0
  couponIds: never[]
  agentId: null
  commission: 0
  uniqueReference?: string
}
