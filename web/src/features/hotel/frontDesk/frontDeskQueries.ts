import { useQuery } from '@tanstack/react-query'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { HotelQueries } from '../hotelQueries.ts'
import { HotelService } from '../hotelService.ts'
import { hotelKeys } from '../queryKeys.ts'

// What the front desk reads on entry.

export const guestKeys = hotelKeys.list('guests')

export const useGuests = () => useQuery({ queryKey: guestKeys, queryFn: ({ signal }) => HotelService.getGuests(signal), retry: false })

export const useProperty = () => useQuery(HotelQueries.property())

export const useBookings = () => useQuery({ queryKey: hotelKeys.list('bookings'), queryFn: ({ signal }) => HotelService.getBookings(signal), retry: false })

export const useReservations = (skip: number) =>
  useQuery({ queryKey: hotelKeys.list({ reservations: skip }), queryFn: ({ signal }) => HotelService.getReservations(skip, signal), retry: false })

// This device's point of sale, 0 when it has none.
export const usePointOfSale = () =>
  useQuery({
    queryKey: ['device', 'pointOfSale'],
    queryFn: async () => {
      const id = Number(await DeviceService.getPointOfSaleId())
      return Number.isSafeInteger(id) && id > 0 ? id : 0
    },
  })
