import { Button } from '../../kit/Button.tsx'

// A user group's or designation's row buttons.
export function RecordButtons({ onEdit, onDelete }: { onEdit: () => void; onDelete: () => void }) {
  return (
    <span className="staff-row-buttons">
      <Button size="sm" onClick={onEdit}>Edit</Button>
      <Button size="sm" variant="danger" onClick={onDelete}>Delete</Button>
    </span>
  )
}
