import { z } from 'zod'
import { record } from '../../../platform/api/memberNames.ts'
import { orNull } from './configDocument.ts'

// The storefront's delivery set-up: pickup, doorstep and park delivery.

const text = z.string().nullable().catch(null).optional().transform((value) => value ?? '')
const flag = z.boolean().catch(true)
const optionalNumber = z.coerce.number().nullable().catch(null).optional().transform((value) => value ?? null)
// A cost as loaded or as typed; read as a number when saved.
const cost = z.union([z.number(), z.string()]).catch(0)
// A latitude or longitude as loaded or as typed; none is null.
const coordinate = z.union([z.number(), z.string()]).nullable().catch(null).optional().transform((value) => value ?? null)
const listOf = <Row extends z.ZodType>(row: Row) => z.array(row).nullable().catch([]).optional().transform((rows) => rows ?? [])

const PickupLocation = record({ name: text, address: text, phone: text, note: text, outletId: optionalNumber })
export type PickupLocation = z.output<typeof PickupLocation>

const Area = record({ name: text, cost, note: text })
export type DeliveryArea = z.output<typeof Area>

const Provider = z.enum(['chowdeck', 'gig']).nullable().catch(null).optional().transform((value) => value ?? null)

const DoorstepRegion = record({ name: text, cost, note: text, serviceProvider: Provider, dispatchOutletId: z.coerce.number().catch(0), areas: listOf(Area) })
export type DoorstepRegion = z.output<typeof DoorstepRegion>

const ParkRegion = record({
  name: text,
  cost,
  note: text,
  serviceProvider: Provider,
  deliveryState: text,
  originatingAddress: text,
  dispatchState: text,
  originatingLatitude: coordinate,
  originatingLongitude: coordinate,
  areas: listOf(Area),
})
export type ParkRegion = z.output<typeof ParkRegion>

const OutletAddress = record({ outletId: z.coerce.number(), address: text, latitude: optionalNumber, longitude: optionalNumber })
export type OutletAddress = z.output<typeof OutletAddress>

const Outlet = record({ id: z.coerce.number(), name: text })

export const BrisklaneLogistics = record({
  method: z.unknown().optional().transform((value) => (typeof value === 'string' && value !== '' ? value : 'manual')),
  pickupEnabled: flag,
  doorstepEnabled: flag,
  parkEnabled: flag,
  pickupLatitude: z.unknown().optional(),
  pickupLongitude: z.unknown().optional(),
  pickupNote: text,
  doorstepNote: text,
  parkNote: text,
  pickupAlias: text,
  doorstepAlias: text,
  parkAlias: text,
  doorstepMinWeight: optionalNumber,
  doorstepPricePerKg: optionalNumber,
  parkMinWeight: optionalNumber,
  parkPricePerKg: optionalNumber,
  pickupOutletIds: z.unknown().optional(),
  pickupLocations: listOf(PickupLocation),
  doorstepRegions: listOf(DoorstepRegion),
  regions: listOf(ParkRegion),
  outletAddresses: listOf(OutletAddress),
  availableOutlets: listOf(Outlet),
})
export type BrisklaneLogistics = z.output<typeof BrisklaneLogistics>

export const defaultLogistics = (): BrisklaneLogistics => BrisklaneLogistics.parse({})

export const AliasLength = 40

// A cost typed as anything but a number counts as nothing.
export const costOf = (value: number | string): number => {
  const number = typeof value === 'number' ? value : Number(value.trim())
  return Number.isFinite(number) ? number : 0
}

// A cost as listed: the naira sign and the amount with grouping.
export const nairaCost = (cost: number | string): string => `₦${costOf(cost).toLocaleString('en-NG')}`

// A coordinate as sent: a number, or null when none was given.
const coordinateOf = (value: number | string | null): number | null => {
  if (value === null || (typeof value === 'string' && value.trim() === '')) return null
  const number = typeof value === 'number' ? value : Number(value.trim())
  return Number.isFinite(number) ? number : null
}
const badCoordinate = (value: number | string | null): boolean => value !== null && String(value).trim() !== '' && coordinateOf(value) === null

const areasOut = (areas: readonly DeliveryArea[]) => areas.map((area) => ({ name: area.name.trim(), cost: costOf(area.cost), note: orNull(area.note) }))

// What the page sends back: what loaded of `method`, the pickup point and its
// outlets, the edited rest trimmed, blanks as null. The outlets offered are
// the reply's, not the document's.
export function logisticsToSave(document: BrisklaneLogistics): Record<string, unknown> {
  const rest: Partial<BrisklaneLogistics> = { ...document }
  delete rest.availableOutlets
  return {
    ...rest,
    pickupNote: orNull(document.pickupNote),
    doorstepNote: orNull(document.doorstepNote),
    parkNote: orNull(document.parkNote),
    pickupAlias: orNull(document.pickupAlias)?.slice(0, AliasLength) ?? null,
    doorstepAlias: orNull(document.doorstepAlias)?.slice(0, AliasLength) ?? null,
    parkAlias: orNull(document.parkAlias)?.slice(0, AliasLength) ?? null,
    pickupLocations: document.pickupLocations.map((place) => ({ name: place.name.trim(), address: place.address.trim(), phone: orNull(place.phone), note: orNull(place.note), outletId: place.outletId })),
    doorstepRegions: document.doorstepRegions.map((region) => ({ ...region, name: region.name.trim(), cost: costOf(region.cost), note: orNull(region.note), areas: areasOut(region.areas) })),
    regions: document.regions.map((region) => ({
      ...region,
      name: region.name.trim(),
      cost: costOf(region.cost),
      note: orNull(region.note),
      deliveryState: orNull(region.deliveryState),
      originatingAddress: orNull(region.originatingAddress),
      dispatchState: orNull(region.dispatchState),
      originatingLatitude: coordinateOf(region.originatingLatitude),
      originatingLongitude: coordinateOf(region.originatingLongitude),
      areas: areasOut(region.areas),
    })),
  }
}

// The first reason the delivery set-up cannot be saved, or null.
export function logisticsProblem(document: BrisklaneLogistics): string | null {
  if (document.pickupLocations.some((place) => place.name.trim() === '' || place.address.trim() === '')) return 'Every pickup location needs a name and an address.'
  const regions = [...document.doorstepRegions, ...document.regions]
  if (regions.some((region) => region.name.trim() === '')) return 'Every delivery region needs a name.'
  if (regions.some((region) => region.areas.some((area) => area.name.trim() === ''))) return 'Every delivery area needs a name.'
  if (document.regions.some((region) => badCoordinate(region.originatingLatitude) || badCoordinate(region.originatingLongitude))) return 'A park region\'s origin latitude and longitude must be numbers.'
  return null
}
