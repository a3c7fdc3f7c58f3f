import type { ComponentType } from 'react'

export type FrontDeskTabName = 'interests' | 'quotes' | 'reservations'

// What the front desk hands every tab.
export interface FrontDeskTabProps {
  canUpdateIdentification: boolean
  startReservation: () => void
}

// One tab of the front desk, declared as data.
export interface FrontDeskTab {
  id: FrontDeskTabName
  title: string
  Body: ComponentType<FrontDeskTabProps>
}
