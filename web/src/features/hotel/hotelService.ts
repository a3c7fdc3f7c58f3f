import { z } from 'zod'
import { endpoint, type WriteSafety } from '../../platform/api/endpoint.ts'
import { rebuildRows } from '../../platform/api/compressedRows.ts'
import { isWrongShapeReply } from '../../platform/api/readReply.ts'
import { replyOf } from '../../shared/serviceCalls/replies.ts'
import {
  Availability,
  BookingInterest,
  Quote,
  ReservationPage,
  receiptOf,
  type BookingInterestDraft,
  type ReservationRequest,
} from './frontDesk/frontDeskReaders.ts'
import { CheckInReply, sameRoom, UnreadableCheckInText, type ReservedRoomCheckIn } from './frontDesk/checkIn.ts'
import { HousekeepingRoom, Lookups, Meal, Property } from './hotelReaders.ts'

// The hotel calls of the business service, under /hotel.

const Label = 'Hotel'
const GuestLabel = 'Hotel guest lookup'

const Replied = z.unknown().transform(replyOf)
const hotelPath = (path: string): string => `/hotel/${path}`

// A read of /hotel whose reply is taken through `schema`, named `what` in failures.
const hotelRead = <Schema extends z.ZodType>(schema: Schema, what: string) =>
  endpoint({ method: 'GET', path: hotelPath, reply: Replied.pipe(schema), label: what, read: 'json' })
const hotelWrite = (method: 'POST' | 'PUT' | 'DELETE', safety: WriteSafety) => endpoint({ method, safety, path: hotelPath, reply: Replied, label: Label, read: 'json' })
const post = hotelWrite('POST', 'plain')
const put = hotelWrite('PUT', 'plain')
const remove = hotelWrite('DELETE', 'plain')
// A reservation moves money: the service knows a repeat by its reference.
const reserve = hotelWrite('POST', { key: 'uniqueReference' })
const reservedRoom = (id: number): string => hotelPath(`reservations/rooms/${String(id)}`)
const getReservedRoom = endpoint({ method: 'GET', path: reservedRoom, reply: CheckInReply, label: Label, read: 'json' })
const checkIn = endpoint({ method: 'POST', safety: 'plain', path: (id: number) => `${reservedRoom(id)}/check-in`, reply: CheckInReply, label: Label, read: 'json' })
const quote = endpoint({ method: 'POST', safety: 'plain', path: hotelPath('quotes'), reply: Replied.pipe(Quote), label: 'Hotel quote', read: 'json' })
// The sales customers as a compressed set: its fields and rows (`data`, or `rows`).
const GuestSet = z
  .looseObject({ fields: z.array(z.string()), data: z.array(z.unknown()).optional(), rows: z.array(z.unknown()).optional() })
  .refine((set) => set.data !== undefined || set.rows !== undefined)
const guestList = endpoint({ method: 'GET', path: '/sales/customers', reply: GuestSet, label: GuestLabel, read: 'json' })
// The writes as their endpoints declare them, for `useWrite`.
export const HotelWrites = { post, reserve, checkIn } as const

const property = hotelRead(Property, 'Hotel property')
const lookups = hotelRead(Lookups, 'Hotel lookups')
const housekeeping = hotelRead(z.array(HousekeepingRoom), 'Housekeeping')
const meals = hotelRead(z.array(Meal), 'Meals')
const bookings = hotelRead(z.array(BookingInterest), 'Booking interests')
const availability = hotelRead(Availability, 'Hotel availability')
const reservations = hotelRead(ReservationPage, 'Reservations')

export interface Guest {
  id: number
  description: string
  balance: number
  creditLimit: number
}

export const GuestListText = 'Unable to read the guest list. Refresh guests and try again.'

const text = (value: unknown): string => (typeof value === 'string' ? value.trim() : typeof value === 'number' ? String(value) : '')
const figure = (value: unknown): number => (Number.isFinite(Number(value)) ? Number(value) : 0)

// A reply of another shape is refused in the view's own words.
const inWords = (text: string) => (error: unknown): never => {
  throw isWrongShapeReply(error) ? new Error(text) : error
}

// The sales customers that can be a hotel's guest: real accounts, not the
// room-charge accounts of guests already staying, one per id.
function guestsOf(set: z.output<typeof GuestSet>): Guest[] {
  const seen = new Map<number, Guest>()
  for (const row of rebuildRows(set.fields, set.data ?? set.rows)) {
    const id = Number(row.Id)
    const roomId = text(row.RoomId)
    if (!Number.isSafeInteger(id) || id <= 0 || (roomId !== '' && roomId !== '0') || seen.has(id)) continue
    const name = text(row.FullName)
    const code = text(row.Code)
    seen.set(id, { id, description: code === '' ? name : `${name} (${code})`, balance: figure(row.Balance), creditLimit: figure(row.CreditLimit) })
  }
  return [...seen.values()]
}

export type PropertyKind = 'buildings' | 'floors' | 'rooms' | 'room-types'

export const HotelService = {
  getProperty: (signal?: AbortSignal) => property({ params: 'property', signal }),
  getLookups: (signal?: AbortSignal) => lookups({ params: 'lookups', signal }),
  saveProperty: (kind: PropertyKind, record: { id: number } & Record<string, unknown>) => put({ params: `${kind}/${String(record.id)}`, body: record }),
  deleteProperty: (kind: PropertyKind, id: number) => remove({ params: `${kind}/${String(id)}` }),

  getHousekeeping: (signal?: AbortSignal) => housekeeping({ params: 'housekeeping', signal }),
  cleanRoom: (id: number, body: { staffId: number; score: number; max: number }, signal?: AbortSignal) => post({ params: `rooms/${String(id)}/clean`, body, signal }),
  setRoomStatus: (id: number, statusId: number, signal?: AbortSignal) => post({ params: `rooms/${String(id)}/status`, body: { statusId }, signal }),

  getMeals: (signal?: AbortSignal) => meals({ params: 'meals?days=30', signal }),
  transitionMeal: (id: number, body: { statusId: number; staffId?: number }, signal?: AbortSignal) => post({ params: `meals/${String(id)}/transition`, body, signal }),

  getBookings: (signal?: AbortSignal) => bookings({ params: 'bookings', signal }),
  createBooking: (interest: BookingInterestDraft) => post({ params: 'bookings', body: { ...interest, customerId: 0 } }),
  cancelBooking: (id: number) => remove({ params: `bookings/${String(id)}` }),

  getAvailability: (checkInDate: string, nights: number, customerId: number, signal?: AbortSignal) =>
    availability({ params: `availability?${new URLSearchParams({ checkInDate, nights: String(nights), customerId: String(customerId) }).toString()}`, signal }),
  getQuote: (request: { checkInDate: string; nights: number; customerId: number; roomIds: number[] }, signal?: AbortSignal) => quote({ body: request, signal }),

  getReservations: (skip: number, signal?: AbortSignal) => reservations({ params: `reservations?skip=${String(skip)}&take=50`, signal }),
  getReservedRoom: async (id: number, reservationId: number, signal?: AbortSignal): Promise<ReservedRoomCheckIn> =>
    sameRoom(await getReservedRoom({ params: id, signal }).catch(inWords(UnreadableCheckInText)), id, reservationId),
  checkInReservedRoom: async (id: number, reservationId: number, body: { expectedRoomId: number; expectedGuestId: number; continueWithoutCard: boolean }, signal?: AbortSignal) =>
    sameRoom(await checkIn({ params: id, body, signal }).catch(inWords(UnreadableCheckInText)), id, reservationId),

  createReservation: async (request: ReservationRequest, signal?: AbortSignal) => receiptOf(await reserve({ params: 'reservations', body: request, signal })),
  // The authoriser's credentials travel in this request only.
  createAuthorizedReservation: async (request: ReservationRequest, authorization: { username: string; password: string }, signal?: AbortSignal) =>
    receiptOf(await reserve({ params: 'reservations/authorized', body: { reservation: request, authorization }, signal })),

  getGuests: async (signal?: AbortSignal): Promise<Guest[]> => guestsOf(await guestList({ signal }).catch(inWords(GuestListText))),
}
