import type { ComponentType } from 'react'
import type { GatedTab } from '../../../../kit/useRoleTabs.ts'
import type { Lookups, Property } from '../../hotelReaders.ts'
import type { usePageAction } from '../../usePageAction.ts'

// What Room Management hands every tab.
export interface PropertyTabProps {
  property: Property
  lookups: Lookups
  action: ReturnType<typeof usePageAction>
  reload: () => Promise<unknown>
}

export interface PropertyTab extends GatedTab {
  Body: ComponentType<PropertyTabProps>
}
