import { z } from 'zod'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { rebuildRows } from '../../platform/api/compressedRows.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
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

const options = (signal?: AbortSignal) => ({ ...signedIn(), reply: 'json' as const, label: Label, signal })

async function get<Schema extends z.ZodType>(path: string, schema: Schema, what: string, signal?: AbortSignal): Promise<z.output<Schema>> {
  return readReply(schema, replyOf((await ApiClient.get(`/hotel/${path}`, options(signal))).data), what)
}

async function post(path: string, body: unknown, signal?: AbortSignal): Promise<unknown> {
  return replyOf((await ApiClient.post(`/hotel/${path}`, body, options(signal))).data)
}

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

async function put(path: string, body: unknown, signal?: AbortSignal): Promise<unknown> {
  return replyOf((await ApiClient.put(`/hotel/${path}`, body, options(signal))).data)
}

export const HotelService = {
  getProperty: (signal?: AbortSignal) => get('property', Property, 'Hotel property', signal),
  getLookups: (signal?: AbortSignal) => get('lookups', Lookups, 'Hotel lookups', signal),
  saveProperty: (kind: PropertyKind, record: { id: number } & Record<string, unknown>) => put(`${kind}/${String(record.id)}`, record),
  deleteProperty: async (kind: PropertyKind, id: number) => replyOf((await ApiClient.delete(`/hotel/${kind}/${String(id)}`, options())).data),

  getHousekeeping: (signal?: AbortSignal) => get('housekeeping', z.array(HousekeepingRoom), 'Housekeeping', signal),
  cleanRoom: (id: number, body: { staffId: number; score: number; max: number }, signal?: AbortSignal) => post(`rooms/${String(id)}/clean`, body, signal),
  setRoomStatus: (id: number, statusId: number, signal?: AbortSignal) => post(`rooms/${String(id)}/status`, { statusId }, signal),

  getMeals: (signal?: AbortSignal) => get('meals?days=30', z.array(Meal), 'Meals', signal),
  transitionMeal: (id: number, body: { statusId: number; staffId?: number }, signal?: AbortSignal) => post(`meals/${String(id)}/transition`, body, signal),

  getBookings: (signal?: AbortSignal) => get('bookings', z.array(BookingInterest), 'Booking interests', signal),
  createBooking: (interest: BookingInterestDraft) => post('bookings', { ...interest, customerId: 0 }),
  cancelBooking: async (id: number) => replyOf((await ApiClient.delete(`/hotel/bookings/${String(id)}`, options())).data),

  getAvailability: (checkInDate: string, nights: number, customerId: number, signal?: AbortSignal) =>
    get(`availability?${new URLSearchParams({ checkInDate, nights: String(nights), customerId: String(customerId) }).toString()}`, Availability, 'Hotel availability', signal),
  getQuote: async (request: { checkInDate: string; nights: number; customerId: number; roomIds: number[] }, signal?: AbortSignal) =>
    readReply(Quote, await post('quotes', request, signal), 'Hotel quote'),

  getReservations: (skip: number, signal?: AbortSignal) => get(`reservations?skip=${String(skip)}&take=50`, ReservationPage, 'Reservations', signal),
  getReservedRoom: async (id: number, reservationId: number, signal?: AbortSignal): Promise<ReservedRoomCheckIn> =>
    readCheckIn((await ApiClient.get(`/hotel/reservations/rooms/${String(id)}`, options(signal))).data, id, reservationId),
  checkInReservedRoom: async (id: number, reservationId: number, body: { expectedRoomId: number; expectedGuestId: number; continueWithoutCard: boolean }, signal?: AbortSignal) =>
    readCheckIn((await ApiClient.post(`/hotel/reservations/rooms/${String(id)}/check-in`, body, options(signal))).data, id, reservationId),

  createReservation: async (request: ReservationRequest, signal?: AbortSignal) => receiptOf(await post('reservations', request, signal)),
  // The authoriser's credentials travel in this request only.
  createAuthorizedReservation: async (request: ReservationRequest, authorization: { username: string; password: string }, signal?: AbortSignal) =>
    receiptOf(await post('reservations/authorized', { reservation: request, authorization }, signal)),

  getGuests: async (signal?: AbortSignal): Promise<Guest[]> =>
    guestsOf((await ApiClient.get('/sales/customers', { ...signedIn(), reply: 'json', label: GuestLabel, signal })).data),
}
