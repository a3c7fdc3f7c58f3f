import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { withDefault, withTicked, type SortOption } from './shopOptions.ts'

export function SortOptionList({ options, onChange }: { options: readonly SortOption[]; onChange: (next: SortOption[]) => void }) {
  return (
    <ul className="sf-order" aria-label="Sort options">
      {options.map((option) => (
        <li key={option.id}>
          <Checkbox className="sf-order__label" checked={option.checked} onChange={(event) => { onChange(withTicked(options, option.id, event.target.checked)) }} label={option.label} />
          {option.isDefault ? <Badge tone="brand">Default</Badge> : option.checked && <Button size="sm" variant="ghost" aria-label={`Set default: ${option.label}`} onClick={() => { onChange(withDefault(options, option.id)) }}>Set default</Button>}
        </li>
      ))}
    </ul>
  )
}
