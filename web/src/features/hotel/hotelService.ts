import { z } from 'zod'
import { endpoint, type WriteSafety } from '../../platform/api/endpoint.ts'
import { rebuildRows } from '../../platform/api/compressedRows.ts'
import { readReply } from '../../platform/api/readReply.ts'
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
import { readCheckIn, type ReservedRoomCheckIn } from './frontDesk/checkIn.ts'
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
// The check-in replies are read by their own reader.
const checkInRead = endpoint({ method: 'GET', path: hotelPath, reply: z.unknown(), label: Label, read: 'json' })
const checkInPost = endpoint({ method: 'POST', safety: 'plain', path: hotelPath, reply: z.unknown(), label: Label, read: 'json' })
// The writes as their endpoints declare them, for `useWrite`.
export const HotelWrites = { post, reserve, checkIn: checkInPost } as const
const guestList = endpoint({ method: 'GET', path: '/sales/customers', reply: z.unknown(), label: GuestLabel, read: 'json' })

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

// The sales customers that can be a hotel's guest: real accounts, not the
// room-charge accounts of guests already staying, one per id.
export function guestsOf(reply: unknown): Guest[] {
  const set = (typeof reply === 'object' && reply !== null ? reply : {}) as { fields?: unknown; data?: unknown; rows?: unknown }
  const rows = set.data ?? set.rows
  if (!Array.isArray(set.fields) || !Array.isArray(rows)) throw new Error(GuestListText)
  const seen = new Map<number, Guest>()
  for (const row of rebuildRows(set.fields, rows)) {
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
  getQuote: async (request: { checkInDate: string; nights: number; customerId: number; roomIds: number[] }, signal?: AbortSignal) =>
    readReply(Quote, await post({ params: 'quotes', body: request, signal }), 'Hotel quote'),

  getReservations: (skip: number, signal?: AbortSignal) => reservations({ params: `reservations?skip=${String(skip)}&take=50`, signal }),
  getReservedRoom: async (id: number, reservationId: number, signal?: AbortSignal): Promise<ReservedRoomCheckIn> =>
    readCheckIn(await checkInRead({ params: `reservations/rooms/${String(id)}`, signal }), id, reservationId),
  checkInReservedRoom: async (id: number, reservationId: number, body: { expectedRoomId: number; expectedGuestId: number; continueWithoutCard: boolean }, signal?: AbortSignal) =>
    readCheckIn(await checkInPost({ params: `reservations/rooms/${String(id)}/check-in`, body, signal }), id, reservationId),

  createReservation: async (request: ReservationRequest, signal?: AbortSignal) => receiptOf(await reserve({ params: 'reservations', body: request, signal })),
  // The authoriser's credentials travel in this request only.
  createAuthorizedReservation: async (request: ReservationRequest, authorization: { username: string; password: string }, signal?: AbortSignal) =>
    receiptOf(await reserve({ params: 'reservations/authorized', body: { reservation: request, authorization }, signal })),

  getGuests: async (signal?: AbortSignal): Promise<Guest[]> => guestsOf(await guestList({ signal })),
}
