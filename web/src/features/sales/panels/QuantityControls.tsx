import { isolatedText } from '../../../kit/isolatedText.ts'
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

// The steppers' signs are drawn by their style: a cart of many lines holds
// three buttons a line, not icons.
export function QuantityControls({ quantity, onDecrease, onIncrease, onEdit, min = 1, max, label }: QuantityControlsProps) {
  return (
    <div className="pos-qty" role="group" aria-label={`Quantity of ${isolatedText(label)}`}>
      <button type="button" className="pos-qty__step pos-qty__step--less" aria-label={`Decrease ${isolatedText(label)}`} disabled={quantity <= min} onClick={onDecrease} />
      <button type="button" className="pos-qty__value" aria-label={`Edit quantity of ${isolatedText(label)}`} onClick={onEdit} disabled={!onEdit}>
        {quantity}
      </button>
      <button type="button" className="pos-qty__step pos-qty__step--more" aria-label={`Increase ${isolatedText(label)}`} disabled={max !== undefined && quantity >= max} onClick={onIncrease} />
    </div>
  )
}
