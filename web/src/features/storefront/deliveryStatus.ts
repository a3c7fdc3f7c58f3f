// The delivery statuses by name, the number the page sends for each, and
// which a delivery type offers, in the order its buttons show.
export const DeliveryStatusNumbers = {
  Pending: 1,
  Processing: 2,
  Dispatched: 3,
  Completed: 4,
  Cancelled: 5,
  Confirmed: 6,
} as const

export type DeliveryStatus = keyof typeof DeliveryStatusNumbers

export const DeliveryTypes = ['Pickup', 'Doorstep', 'Park'] as const

const PickupStatuses: readonly DeliveryStatus[] = ['Pending', 'Confirmed', 'Processing', 'Completed', 'Cancelled']
const CarriedStatuses: readonly DeliveryStatus[] = ['Pending', 'Confirmed', 'Processing', 'Dispatched', 'Completed', 'Cancelled']

// The status list of the filter, in the lifecycle's order.
export const FilterStatuses = CarriedStatuses

// Only a carried order is dispatched; any type but Pickup is carried.
export const statusesFor = (deliveryType: string): readonly DeliveryStatus[] => (deliveryType === 'Pickup' ? PickupStatuses : CarriedStatuses)

export const isDeliveryStatus = (status: string): status is DeliveryStatus => Object.hasOwn(DeliveryStatusNumbers, status)

// An unknown status shows as Pending, and no button counts as its current one.
export const shownStatus = (status: string): DeliveryStatus => (isDeliveryStatus(status) ? status : 'Pending')

export const StatusTones: Readonly<Record<DeliveryStatus, 'warning' | 'info' | 'brand' | 'success' | 'danger' | 'neutral'>> = {
  Pending: 'warning',
  Confirmed: 'info',
  Processing: 'brand',
  Dispatched: 'info',
  Completed: 'success',
  Cancelled: 'danger',
}
