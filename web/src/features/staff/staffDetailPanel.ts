import type { ComponentType } from 'react'

// A panel another area shows in the details of a staff member with an account
// (for the user named "admin"); `app/` hands it to the staff screens.
export type StaffDetailPanel = ComponentType<{ staffId: number; outletId: number | null; name: string }>
