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
  consumables: z.array(z.object({ productId: Id, quantity: Figure })).catch([]),
  profilePrices: z.array(z.object({ profileId: Id, price: Figure })).catch([]),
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

const Named = z.looseObject({ id: Id, description: z.string().nullish(), name: z.string().nullish() }).transform((entry) => ({ id: entry.id, name: entry.description ?? entry.name ?? '' }))

export const Lookups = z.looseObject({
  products: z.array(Named).catch([]),
  priceProfiles: z.array(Named).catch([]),
  housekeepers: z.array(Named).catch([]),
  kitchenStaff: z.array(Named).catch([]),
  cleaningChecklist: z.array(z.string()).catch([]),
})
export type Lookups = z.output<typeof Lookups>

export const HousekeepingRoom = z.looseObject({ id: Id, code: Text, description: Text, no: Figure, statusId: Figure })
export type HousekeepingRoom = z.output<typeof HousekeepingRoom>

export const Meal = z.looseObject({
  id: Id,
  description: Text,
  statusId: Figure,
  quantity: Figure,
  receiptNo: Text,
  journalId: Figure,
  customer: Text,
  enteredOn: Text,
  components: z.array(z.looseObject({ description: Text, quantity: Figure })).catch([]),
})
export type Meal = z.output<typeof Meal>
