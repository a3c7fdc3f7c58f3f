import { RoleRules } from '../../../../platform/auth/roles.ts'
import { BuildingsTab } from './BuildingsTab.tsx'
import { FloorsTab } from './FloorsTab.tsx'
import type { PropertyTab } from './propertyTab.ts'
import { RoomsTab } from './RoomsTab.tsx'
import { RoomTypesTab } from './RoomTypesTab.tsx'

// Room Management's tabs: the property by role 195, room types by their own role.
export const PropertyTabs: readonly PropertyTab[] = [
  { key: 'rooms', label: 'Rooms', roles: RoleRules.propertyRecords, Body: RoomsTab },
  { key: 'floors', label: 'Floors', roles: RoleRules.propertyRecords, Body: FloorsTab },
  { key: 'buildings', label: 'Buildings', roles: RoleRules.propertyRecords, Body: BuildingsTab },
  { key: 'room-types', label: 'Room Types', roles: RoleRules.roomTypes, Body: RoomTypesTab },
]

export const RoomTypeTabs: readonly PropertyTab[] = PropertyTabs.filter((tab) => tab.key === 'room-types')
