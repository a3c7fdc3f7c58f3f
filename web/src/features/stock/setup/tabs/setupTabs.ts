import { AdjustmentTypesTab } from './AdjustmentTypesTab.tsx'
import { LocationGroupsTab } from './LocationGroupsTab.tsx'
import { LocationsTab } from './LocationsTab.tsx'
import { ReorderLevelsTab } from './ReorderLevelsTab.tsx'
import { ReturnReasonsTab } from './ReturnReasonsTab.tsx'
import type { SetupTab } from './setupTab.ts'

// Every tab of the inventory set-up page, in the order the bar shows them.
export const SetupTabs: readonly SetupTab[] = [
  { key: 'locations', label: 'Locations', Body: LocationsTab },
  { key: 'groups', label: 'Location groups', Body: LocationGroupsTab },
  { key: 'adjustment-types', label: 'Adjustment types', Body: AdjustmentTypesTab },
  { key: 'return-reasons', label: 'Return reasons', Body: ReturnReasonsTab },
  { key: 'reorder-levels', label: 'Reorder levels', Body: ReorderLevelsTab },
]
