import { Check, ListFilter } from 'lucide-react'
import { IconButton } from '../../kit/Button.tsx'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import type { DeviceOutlet } from './deviceRegistry.ts'

interface Props {
  outlets: readonly DeviceOutlet[]
  value: string
  onChange: (outlet: string) => void
}

// The search bar's filter drop-down: all outlets, then each with its device count.
export function OutletFilter({ outlets, value, onChange }: Props) {
  const total = outlets.reduce((sum, outlet) => sum + outlet.devices.length, 0)
  const choices = [
    { id: 'all', name: 'All Outlets', count: total },
    ...outlets.map((outlet) => ({ id: String(outlet.outletId), name: outlet.outletName, count: outlet.devices.length })),
  ]
  return (
    <Menu
      trigger={
        <IconButton
          label="Filter by outlet"
          size="sm"
          selected={value !== 'all'}
          icon={<ListFilter aria-hidden="true" size={16} />}
        />
      }
    >
      {choices.map((choice) => (
        <MenuItem
          key={choice.id}
          icon={<Check aria-hidden="true" size={16} className={value === choice.id ? '' : 'kit-visually-hidden'} />}
          onSelect={() => {
            onChange(choice.id)
          }}
        >
          <span className="menu-choice">
            <bdi>{choice.name}</bdi> <span className="kit-tabs__count">{choice.count}</span>
          </span>
        </MenuItem>
      ))}
    </Menu>
  )
}
