import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'

// The hotel of the fake business service: its room types and rooms, booking
// interests, the reservations it has recorded (one per unique reference) and
// the reserved rooms a front desk checks in.
// `dropReplies` names routes ("POST /hotel/reservations") whose next reply is lost after the change.

interface ReservedRoom {
  id: number
  reservationId: number
  roomId: number
  guestId: number
  statusId: number
  roomStatusId: number
  roomCode: string
  roomDescription: string
  guestName: string
  checkIn: string
  checkOut: string
  guestProfileExists: boolean
  identificationValid: boolean
  identificationDocumentPresent: boolean
  cardRequired: boolean
  reasons: string[]
}

export interface HotelData {
  buildings: { id: number; no: number; description: string }[]
  floors: { id: number; no: number; description: string; buildingId: number }[]
  lookups: { products: { id: number; description: string }[]; priceProfiles: { id: number; description: string }[]; housekeepers: { id: number; name: string }[]; kitchenStaff: { id: number; name: string }[]; cleaningChecklist: string[] }
  meals: Record<string, unknown>[]
  // Every property record saved, cleaning, status change and meal step received.
  writes: { route: string; body: Record<string, unknown> }[]
  roomTypes: { id: number; code: string; description: string; price: number; statusId: number; consumables: unknown[]; profilePrices: unknown[] }[]
  rooms: { id: number; no: number; code: string; description: string; floorId: number; roomTypeId: number; statusId: number }[]
  bookings: Record<string, unknown>[]
  // The quote's total, as the service would write it.
  quoteTotal: number
  reservations: { id: number; receiptNo: string; guestName: string; checkIn: string; checkOut: string; total: number; uniqueReference: string; rooms: { id: number; roomId: number; code: string; description: string; statusId: number }[] }[]
  reservedRooms: ReservedRoom[]
  // Every reservation request received, in order.
  reservationBodies: Record<string, unknown>[]
  checkIns: { id: number; body: Record<string, unknown> }[]
  // The next check-in answers naming this room instead, and changes nothing.
  checkInNamesRoom: number | null
  requireAuthorization: boolean
  dropReplies: string[]
}

const guestNames: Readonly<Record<number, string>> = { 9: 'Ama Owusu', 12: 'Kwame Mensah' }

export const hotelData = (): HotelData => ({
  buildings: [{ id: 1, no: 1, description: 'Main house' }],
  floors: [{ id: 1, no: 1, description: 'Ground floor', buildingId: 1 }],
  lookups: {
    products: [{ id: 70, description: 'Bottled water' }, { id: 71, description: 'Soap bar' }],
    priceProfiles: [{ id: 1, description: 'Corporate' }],
    housekeepers: [{ id: 21, name: 'Abena Ofori' }],
    kitchenStaff: [{ id: 31, name: 'Kojo Annan' }],
    cleaningChecklist: ['Bed made', 'Bathroom cleaned', 'Towels replaced', 'Floor mopped', 'Minibar restocked'],
  },
  meals: [
    { id: 1, description: 'Jollof rice', statusId: 2, quantity: 2, receiptNo: '', journalId: 88, customer: 'Ama Owusu', enteredOn: '2026-12-16T08:30:00.000', components: [{ description: 'Chicken', quantity: 2 }] },
  ],
  writes: [],
  roomTypes: [
    { id: 1, code: 'STD', description: 'Standard', price: 50.05, statusId: 1, consumables: [], profilePrices: [] },
    { id: 2, code: 'DLX', description: 'Deluxe', price: 50.0734, statusId: 1, consumables: [], profilePrices: [] },
  ],
  rooms: [
    { id: 101, no: 1, code: 'A1', description: 'Garden view', floorId: 1, roomTypeId: 1, statusId: 0 },
    { id: 102, no: 2, code: 'A2', description: 'Pool view', floorId: 1, roomTypeId: 2, statusId: 0 },
    { id: 103, no: 3, code: 'A3', description: 'Street view', floorId: 1, roomTypeId: 1, statusId: 1 },
  ],
  bookings: [{ id: 1, customer: 'Efua Boateng', phone: '0244 000 111', email: 'efua@example.com', roomTypeId: 2, checkIn: '2026-12-20T00:00:00', checkOut: '2026-12-22T00:00:00' }],
  quoteTotal: 100.1234,
  reservations: [
    {
      id: 5,
      receiptNo: 'R-1001',
      guestName: 'Ama Owusu',
      checkIn: '2026-12-16T14:00:00',
      checkOut: '2026-12-18T11:00:00',
      total: 100.1,
      uniqueReference: 'seeded',
      rooms: [{ id: 11, roomId: 101, code: 'A1', description: 'Garden view', statusId: 0 }],
    },
  ],
  reservedRooms: [
    {
      id: 11,
      reservationId: 5,
      roomId: 101,
      guestId: 9,
      statusId: 0,
      roomStatusId: 0,
      roomCode: 'A1',
      roomDescription: 'Garden view',
      guestName: 'Ama Owusu',
      checkIn: '2026-12-16 14:00',
      checkOut: '2026-12-18 11:00',
      guestProfileExists: true,
      identificationValid: true,
      identificationDocumentPresent: true,
      cardRequired: false,
      reasons: [],
    },
  ],
  reservationBodies: [],
  checkIns: [],
  checkInNamesRoom: null,
  requireAuthorization: false,
  dropReplies: [],
})

// The guest list the sales service gives, in its compressed rows.
export const hotelGuestRows = {
  fields: ['Id', 'FullName', 'Code', 'Balance', 'CreditLimit', 'RoomId'],
  rows: [
    [9, 'Ama Owusu', 'C009', -200, 500, 0],
    [12, 'Kwame Mensah', '', 150, 0, 0],
    [30, 'Room 4 guest', '', 0, 0, 4],
  ],
}

const dayAfter = (date: string, nights: number): string => new Date(Date.parse(`${date}T00:00:00Z`) + nights * 86_400_000).toISOString().slice(0, 10)

function record(data: HotelData, request: Record<string, unknown>): { reservationId: number; receiptNo: string } {
  const known = data.reservations.find((entry) => entry.uniqueReference === request.uniqueReference)
  if (known) return { reservationId: known.id, receiptNo: known.receiptNo }
  const id = data.reservations.length + 5
  const roomIds = (request.roomIds as number[] | undefined) ?? []
  const checkIn = String(request.checkInDate)
  const checkOut = dayAfter(checkIn, Number(request.nights))
  const guestName = guestNames[Number(request.customerId)] ?? 'Guest'
  const rooms = roomIds.map((roomId, index) => {
    const room = data.rooms.find((candidate) => candidate.id === roomId)
    return { id: id * 10 + index, roomId, code: room?.code ?? '', description: room?.description ?? '', statusId: 0 }
  })
  const receiptNo = `R-${String(1000 + id)}`
  data.reservations.push({ id, receiptNo, guestName, checkIn, checkOut, total: Number(request.expectedTotal), uniqueReference: String(request.uniqueReference), rooms })
  return { reservationId: id, receiptNo }
}

export const hotelRoutes: FakeRoute<HotelData>[] = [
  { method: 'GET', path: '/hotel/property', answer: (data) => envelope({ buildings: data.buildings, floors: data.floors, rooms: data.rooms, roomTypes: data.roomTypes }) },
  { method: 'GET', path: '/hotel/lookups', answer: (data) => envelope(data.lookups) },
  {
    method: 'PUT',
    path: '/hotel/:kind/:id',
    answer: (data, { params, body }) => {
      data.writes.push({ route: `PUT ${params.kind}/${params.id}`, body })
      return envelope({ ...body, id: Number(params.id) || 900 })
    },
  },
  {
    method: 'DELETE',
    path: '/hotel/:kind/:id',
    answer: (data, { params }) => {
      data.writes.push({ route: `DELETE ${params.kind}/${params.id}`, body: {} })
      return params.kind === 'room-types' && params.id === '1' ? problem(409, 'This room type is used by rooms.') : envelope(true)
    },
  },
  { method: 'GET', path: '/hotel/housekeeping', answer: (data) => envelope(data.rooms.map(({ id, code, description, no, statusId }) => ({ id, code, description, no, statusId }))) },
  {
    method: 'POST',
    path: '/hotel/rooms/:id/clean',
    answer: (data, { params, body }) => {
      data.writes.push({ route: `clean ${params.id}`, body })
      const room = data.rooms.find((entry) => String(entry.id) === params.id)
      if (room) room.statusId = 0
      return unlessDropped(data.dropReplies, 'POST /hotel/rooms/clean', envelope(true))
    },
  },
  {
    method: 'POST',
    path: '/hotel/rooms/:id/status',
    answer: (data, { params, body }) => {
      data.writes.push({ route: `status ${params.id}`, body })
      const room = data.rooms.find((entry) => String(entry.id) === params.id)
      if (room) room.statusId = Number(body.statusId)
      return envelope(true)
    },
  },
  { method: 'GET', path: '/hotel/meals', answer: (data) => envelope(data.meals) },
  {
    method: 'POST',
    path: '/hotel/meals/:id/transition',
    answer: (data, { params, body }) => {
      data.writes.push({ route: `meal ${params.id}`, body })
      const meal = data.meals.find((entry) => String(entry.id) === params.id)
      if (meal) meal.statusId = body.statusId
      return envelope(true)
    },
  },
  { method: 'GET', path: '/hotel/bookings', answer: (data) => envelope(data.bookings) },
  {
    method: 'POST',
    path: '/hotel/bookings',
    answer: (data, { body }) => {
      data.bookings.push({ ...body, id: data.bookings.length + 1 })
      return envelope({ id: data.bookings.length })
    },
  },
  {
    method: 'DELETE',
    path: '/hotel/bookings/:id',
    answer: (data, { params }) => {
      data.bookings = data.bookings.filter((entry) => String(entry.id) !== params.id)
      return envelope(true)
    },
  },
  {
    method: 'GET',
    path: '/hotel/availability',
    answer: (data, { query }) => {
      const checkIn = query.get('checkInDate') ?? ''
      const nights = Number(query.get('nights'))
      return envelope({
        checkIn: `${checkIn}T14:00:00`,
        checkOut: `${dayAfter(checkIn, nights)}T11:00:00`,
        nights,
        taxExempt: false,
        taxModeId: 2,
        taxRate: 0,
        rooms: data.rooms.map((room) => ({ ...room, roomType: data.roomTypes.find((type) => type.id === room.roomTypeId)?.description ?? '', nightlyPrice: data.roomTypes.find((type) => type.id === room.roomTypeId)?.price ?? 0, nightlyTax: 0 })),
      })
    },
  },
  {
    method: 'POST',
    path: '/hotel/quotes',
    answer: (data, { body }) => {
      const roomIds = (body.roomIds as number[] | undefined) ?? []
      const rooms = data.rooms.filter((room) => roomIds.includes(room.id)).map((room) => ({ id: room.id, code: room.code, roomType: '', nightlyPrice: 0, nightlyTax: 0 }))
      const checkIn = String(body.checkInDate)
      const nights = Number(body.nights)
      return envelope({ customerId: body.customerId, rooms, nights, checkIn, checkOut: dayAfter(checkIn, nights), taxExempt: false, taxModeId: 2, taxRate: 0, gross: data.quoteTotal, discount: 0, tax: 0, total: data.quoteTotal })
    },
  },
  {
    method: 'POST',
    path: '/hotel/reservations',
    answer: (data, { body }) => {
      data.reservationBodies.push(body)
      if (data.requireAuthorization) return problem(400, 'An authorized staff member must approve this payment.', 'Hotel.PaymentAuthorization')
      return unlessDropped(data.dropReplies, 'POST /hotel/reservations', envelope(record(data, body)))
    },
  },
  {
    method: 'POST',
    path: '/hotel/reservations/authorized',
    answer: (data, { body }) => {
      const authorization = body.authorization as { username?: unknown; password?: unknown } | undefined
      if (authorization?.username !== 'admin' || authorization.password !== 'admin-pass') return problem(401, 'Authorization failed.')
      const request = body.reservation as Record<string, unknown>
      data.reservationBodies.push(request)
      return envelope(record(data, request))
    },
  },
  {
    method: 'GET',
    path: '/hotel/reservations',
    answer: (data, { query }) => {
      const skip = Number(query.get('skip') ?? 0)
      const take = Number(query.get('take') ?? 50)
      const items = [...data.reservations].reverse().slice(skip, skip + take)
      return envelope({ items, hasMore: data.reservations.length > skip + take })
    },
  },
  {
    method: 'GET',
    path: '/hotel/reservations/rooms/:id',
    answer: (data, { params }) => {
      const room = data.reservedRooms.find((entry) => String(entry.id) === params.id)
      return room ? envelope(room) : problem(404, 'Reserved room not found.')
    },
  },
  {
    method: 'POST',
    path: '/hotel/reservations/rooms/:id/check-in',
    answer: (data, { params, body }) => {
      const room = data.reservedRooms.find((entry) => String(entry.id) === params.id)
      data.checkIns.push({ id: Number(params.id), body })
      if (!room) return problem(404, 'Reserved room not found.')
      if (data.checkInNamesRoom !== null) return envelope({ ...room, statusId: 1, roomId: data.checkInNamesRoom })
      if (room.statusId !== 0 || body.expectedRoomId !== room.roomId || body.expectedGuestId !== room.guestId) return problem(409, 'Only a pending reserved room can be checked in.', 'Hotel.CheckIn.Status')
      room.statusId = 1
      for (const reservation of data.reservations) for (const entry of reservation.rooms) if (entry.id === room.id) entry.statusId = 1
      return unlessDropped(data.dropReplies, 'POST /hotel/reservations/rooms/check-in', envelope(room))
    },
  },
]
