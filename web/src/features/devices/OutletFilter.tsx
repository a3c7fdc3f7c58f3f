import { useDropdown } from '../../kit/useDropdown.ts'
import type { DeviceOutlet } from './deviceRegistry.ts'

interface Props {
  outlets: readonly DeviceOutlet[]
  value: string
  onChange: (outlet: string) => void
}

// The search bar's filter drop-down: all outlets, then each with its device count.
export function OutletFilter({ outlets, value, onChange }: Props) {
  const { open, setOpen, box } = useDropdown<HTMLDivElement>()
  const total = outlets.reduce((sum, outlet) => sum + outlet.devices.length, 0)
  const choices = [
    { id: 'all', name: 'All Outlets', count: total },
    ...outlets.map((outlet) => ({ id: String(outlet.outletId), name: outlet.outletName, count: outlet.devices.length })),
  ]
  return (
    <div ref={box} className="outlet-filter">
      <button type="button" aria-label="Filter by outlet" aria-expanded={open} onClick={() => { setOpen(!open) }}>
        ⏷
      </button>
      {open && (
        <ul role="listbox">
          {choices.map((choice) => (
            <li
              key={choice.id}
              role="option"
              aria-selected={value === choice.id}
              onClick={() => {
                onChange(choice.id)
                setOpen(false)
              }}
            >
              {choice.name} <span>{choice.count}</span>
            </li>
          ))}
        </ul>
      )}
    </div>
  )
}
