import { HotelService } from './hotelService.ts'
import { hotelKeys } from './queryKeys.ts'

// The query options of the back of house's reads; none is retried, so a
// failure shows at once with its "Try again".
export const HotelQueries = {
  property: () => ({ queryKey: hotelKeys.list('property'), queryFn: ({ signal }: { signal: AbortSignal }) => HotelService.getProperty(signal), retry: false }),
  lookups: () => ({ queryKey: hotelKeys.list('lookups'), queryFn: ({ signal }: { signal: AbortSignal }) => HotelService.getLookups(signal), retry: false }),
  meals: () => ({ queryKey: hotelKeys.list('meals'), queryFn: ({ signal }: { signal: AbortSignal }) => HotelService.getMeals(signal), retry: false }),
  housekeeping: () => ({ queryKey: hotelKeys.list('housekeeping'), queryFn: ({ signal }: { signal: AbortSignal }) => HotelService.getHousekeeping(signal), retry: false }),
}
