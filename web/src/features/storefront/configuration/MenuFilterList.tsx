import { useState } from 'react'
import { ArrowDown, ArrowUp, GripVertical } from 'lucide-react'
import { IconButton } from '../../../kit/Button.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { moved, type MenuFilter } from './shopOptions.ts'

// The storefront menu's filters in their order: dragged into place (or moved
// one place with the arrows), each on or off.
export function MenuFilterList({ filters, onChange }: { filters: readonly MenuFilter[]; onChange: (next: MenuFilter[]) => void }) {
  const [dragged, setDragged] = useState<number | null>(null)
  if (filters.length === 0) return <p className="sf-note">No menu filters are available.</p>
  return (
    <ol className="sf-order" aria-label="Menu filters">
      {filters.map((filter, index) => (
        <li
          key={filter.id}
          draggable
          className={dragged === index ? 'is-dragged' : undefined}
          onDragStart={() => { setDragged(index) }}
          onDragEnd={() => { setDragged(null) }}
          onDragOver={(event) => { event.preventDefault() }}
          onDrop={() => {
            if (dragged !== null) onChange(moved(filters, dragged, index))
            setDragged(null)
          }}
        >
          <GripVertical size={16} aria-hidden="true" className="sf-order__grip" />
          <Checkbox className="sf-order__label" checked={filter.enabled} onChange={(event) => { onChange(filters.map((each) => (each.id === filter.id ? { ...each, enabled: event.target.checked } : each))) }} label={filter.label} />
          <IconButton size="sm" label={`Move ${filter.label} up`} icon={<ArrowUp size={14} />} disabled={index === 0} onClick={() => { onChange(moved(filters, index, index - 1)) }} />
          <IconButton size="sm" label={`Move ${filter.label} down`} icon={<ArrowDown size={14} />} disabled={index === filters.length - 1} onClick={() => { onChange(moved(filters, index, index + 1)) }} />
        </li>
      ))}
    </ol>
  )
}
