import { Alert } from '../../../kit/Alert.tsx'
import { Keypad } from './Keypad.tsx'
import { checkPrice } from './keypadRules.ts'
import { PanelDialog } from './PanelDialog.tsx'
import { useCheckedEntry } from './useCheckedEntry.ts'
import { useMoney } from './useMoney.ts'

interface PriceKeypadProps {
  open: boolean
  onClose: () => void
  onApply: (price: number) => void
  productName: string
  currentPrice: number
  costPrice: number
  // Roles 187 or 250 see the cost price.
  seesCost: boolean
}

export function PriceKeypad(props: PriceKeypadProps) {
  return props.open ? <OpenPriceKeypad {...props} /> : null
}

function OpenPriceKeypad({ onClose, onApply, productName, currentPrice, costPrice, seesCost }: PriceKeypadProps) {
  const money = useMoney()
  const entry = useCheckedEntry(currentPrice > 0 ? String(currentPrice) : '', (text) => checkPrice(text, costPrice, seesCost, money), onApply)
  return (
    <PanelDialog title="Adjust Price" actionLabel="Apply Price" onAction={entry.apply} onClose={onClose}>
      <p className="pos-keypad__label">{productName}</p>
      {costPrice > 0 && <p className="pos-keypad__hint">{seesCost ? `Min: ${money(costPrice)} (cost price)` : 'Minimum price validation is active'}</p>}
      <Keypad value={entry.text} onChange={entry.setText} allowPoint clearLabel="Clear" />
      {entry.error && <Alert tone="danger">{entry.error}</Alert>}
    </PanelDialog>
  )
}
