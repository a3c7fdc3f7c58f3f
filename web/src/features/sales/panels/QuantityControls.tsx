import { Minus, Plus } from 'lucide-react'

interface QuantityControlsProps {
  quantity: number
  onDecrease: () => void
  onIncrease: () => void
  // Tapping the quantity opens its keypad.
  onEdit?: () => void
  min?: number
  max?: number
  label: string
}

export function QuantityControls({ quantity, onDecrease, onIncrease, onEdit, min = 1, max, label }: QuantityControlsProps) {
  return (
    <div className="pos-qty" role="group" aria-label={`Quantity of ${label}`}>
      <button type="button" className="pos-qty__step" aria-label={`Decrease ${label}`} disabled={quantity <= min} onClick={onDecrease}>
        <Minus aria-hidden="true" size={16} />
      </button>
      <button type="button" className="pos-qty__value" aria-label={`Edit quantity of ${label}`} onClick={onEdit} disabled={!onEdit}>
        {quantity}
      </button>
      <button type="button" className="pos-qty__step" aria-label={`Increase ${label}`} disabled={max !== undefined && quantity >= max} onClick={onIncrease}>
        <Plus aria-hidden="true" size={16} />
      </button>
    </div>
  )
}
