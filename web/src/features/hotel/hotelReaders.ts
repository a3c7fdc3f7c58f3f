import { z } from 'zod'

// The property as the service keeps it: buildings, floors, rooms and room types.

const Id = z.coerce.number()
const Text = z.string().nullish().transform((value) => value ?? '')
const Figure = z.coerce.number().catch(0)

export const RoomType = z.looseObject({
  id: Id,
  code: Text,
  description: Text,
  price: Figure,
  statusId: Figure,
  consumables: z.array(z.looseObject({ productId: Id, quantity: Figure })).catch([]),
  profilePrices: z.array(z.looseObject({ profileId: Id, price: Figure })).catch([]),
})
export type RoomType = z.output<typeof RoomType>

export const Property = z.looseObject({
  buildings: z.array(z.looseObject({ id: Id, no: Figure, description: Text })).catch([]),
  floors: z.array(z.looseObject({ id: Id, no: Figure, description: Text, buildingId: Figure })).catch([]),
  rooms: z.array(z.looseObject({ id: Id, no: Figure, code: Text, description: Text, floorId: Figure, roomTypeId: Figure, statusId: Figure })).catch([]),
  roomTypes: z.array(RoomType).catch([]),
})
export type Property = z.output<typeof Property>

const RoomStatusNames: Readonly<Record<number, string>> = { 0: 'Clean', 1: 'Dirty', 2: 'Out of service', 3: 'House use', 4: 'Out of order' }
export const RoomStatus = { clean: 0, dirty: 1 } as const

export const roomStatusName = (statusId: number): string => RoomStatusNames[statusId] ?? 'Unknown'
