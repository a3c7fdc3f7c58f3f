import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Keypad } from './Keypad.tsx'
import { checkDiscount, convertDiscount, type DiscountMode } from './keypadRules.ts'
import { PanelDialog } from './PanelDialog.tsx'
import { useCheckedEntry } from './useCheckedEntry.ts'
import { useMoney } from './useMoney.ts'

interface DiscountKeypadProps {
  open: boolean
  onClose: () => void
  onApply: (result: { discountAmount: number }) => void
  // The line's name or the cart's label, and its gross amount.
  label: string
  gross: number
  initialAmount?: number
  // The outlet's maximum discount in percent of the gross.
  maxPercent?: number
}

export function DiscountKeypad(props: DiscountKeypadProps) {
  return props.open ? <OpenDiscountKeypad {...props} /> : null
}

const valueOf = (text: string): number => (text === '' ? 0 : Number(text))

function OpenDiscountKeypad({ onClose, onApply, label, gross, initialAmount = 0, maxPercent = 100 }: DiscountKeypadProps) {
  const money = useMoney()
  const [mode, setMode] = useState<DiscountMode>(initialAmount > 0 ? 'amount' : 'percent')
  const entry = useCheckedEntry(initialAmount > 0 ? String(initialAmount) : '', (text) => checkDiscount(valueOf(text), mode, gross, money, maxPercent), onApply)
  const value = valueOf(entry.text)

  const switchTo = (next: DiscountMode) => {
    if (next === mode) return
    setMode(next)
    entry.setText(entry.text === '' ? '' : String(convertDiscount(value, mode, gross)))
  }

  return (
    <PanelDialog title="Discount" actionLabel="Apply Discount" onAction={entry.apply} onClose={onClose}>
      <p className="pos-keypad__label">
        {label} · {money(gross)}
      </p>
      <div className="pos-segmented" role="group" aria-label="Discount mode">
        <Button size="sm" selected={mode === 'percent'} onClick={() => { switchTo('percent') }}>
          %
        </Button>
        <Button size="sm" selected={mode === 'amount'} onClick={() => { switchTo('amount') }}>
          Amount
        </Button>
      </div>
      <Keypad value={entry.text} onChange={entry.setText} allowPoint />
      <p className="pos-keypad__hint">
        {mode === 'percent' ? `Discount: ${money(convertDiscount(value, 'percent', gross))}` : `Equals: ${String(convertDiscount(value, 'amount', gross))}%`}
      </p>
      {entry.error && <Alert tone="danger">{entry.error}</Alert>}
    </PanelDialog>
  )
}
