import { RoleTabs } from '../../../kit/RoleTabs.tsx'
import { useRoleTabs } from '../../../kit/useRoleTabs.ts'
import { SetupTabs } from './tabs/setupTabs.ts'
import './setup.css'

const everyone = () => true

// Storage locations, location groups, adjustment types, return reasons and
// reorder levels, one tab each (`?tab=`); each tab draws its own list.
export function InventorySetupScreen() {
  const state = useRoleTabs(SetupTabs, everyone)
  const tab = state.active
  if (tab === null) return <RoleTabs state={state} />
  return (
    <tab.Body
      tabBar={
        <div className="setup-tabs">
          <RoleTabs state={state} label="Inventory set-up" />
        </div>
      }
    />
  )
}
