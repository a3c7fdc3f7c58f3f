import { Badge } from '../../../../kit/Badge.tsx'
import { Button } from '../../../../kit/Button.tsx'
import type { AutomaticDiscountPreset } from '../discountService.ts'
import { presetSummary } from './presetModel.ts'

interface PresetRowProps {
  preset: AutomaticDiscountPreset
  busy: boolean
  onSelect: () => void
  onEdit: () => void
  onDelete: () => void
}

export function PresetRow({ preset, busy, onSelect, onEdit, onDelete }: PresetRowProps) {
  return (
    <li className="presets-list__row">
      <div>
        <p className="presets-list__name">
          <bdi>{preset.description}</bdi>
          {preset.selected && <Badge tone="success">Selected</Badge>}
          {!preset.active && <Badge tone="neutral">Inactive</Badge>}
        </p>
        <p className="presets-list__summary">{presetSummary(preset)}</p>
      </div>
      <div className="presets-list__actions">
        {preset.active && !preset.selected && (
          <Button size="sm" disabled={busy} onClick={onSelect}>Select preset</Button>
        )}
        <Button size="sm" disabled={busy} onClick={onEdit}>Edit preset</Button>
        <Button size="sm" variant="danger" disabled={busy} onClick={onDelete}>Delete preset</Button>
      </div>
    </li>
  )
}
