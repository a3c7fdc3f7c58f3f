import { AvailabilityTab } from './AvailabilityTab.tsx'
import { BookingInterestsTab } from './BookingInterestsTab.tsx'
import type { FrontDeskTab } from './frontDeskTab.ts'
import { ReservationListTab } from './ReservationListTab.tsx'

// The front desk's tabs, the first the default.
export const FrontDeskTabs: readonly FrontDeskTab[] = [
  { id: 'interests', title: 'Booking interests', Body: BookingInterestsTab },
  { id: 'quotes', title: 'Availability & quotes', Body: AvailabilityTab },
  { id: 'reservations', title: 'Reservations', Body: ReservationListTab },
]
