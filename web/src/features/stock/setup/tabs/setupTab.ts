import type { ComponentType, ReactNode } from 'react'
import type { GatedTab } from '../../../../kit/useRoleTabs.ts'

export type SetupTabName = 'locations' | 'groups' | 'adjustment-types' | 'return-reasons' | 'reorder-levels'

// What the page hands every tab: the bar of tabs, drawn under the tab's own
// header so each tab's refresh and status line belong to its own list.
export interface SetupTabProps {
  tabBar: ReactNode
}

// One tab of the inventory set-up page, declared as data.
export interface SetupTab extends GatedTab {
  key: SetupTabName
  Body: ComponentType<SetupTabProps>
}
