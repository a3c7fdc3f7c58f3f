import { useState } from 'react'
import { Keypad } from './Keypad.tsx'
import { keypadQuantity } from './keypadRules.ts'
import { PanelDialog } from './PanelDialog.tsx'

interface QuantityKeypadProps {
  open: boolean
  onClose: () => void
  onConfirm: (quantity: number) => void
  initial?: number
  allowFractions?: boolean
  productName?: string
}

export function QuantityKeypad(props: QuantityKeypadProps) {
  return props.open ? <OpenQuantityKeypad {...props} /> : null
}

function OpenQuantityKeypad({ onClose, onConfirm, initial, allowFractions = false, productName }: QuantityKeypadProps) {
  const [text, setText] = useState(initial !== undefined && initial > 0 ? String(initial) : '')
  const confirm = (): void => {
    onConfirm(keypadQuantity(text, allowFractions))
  }
  return (
    <PanelDialog title="Enter Quantity" actionLabel="Confirm" onAction={confirm} onClose={onClose}>
      {productName && <p className="pos-keypad__label">{productName}</p>}
      <Keypad value={text} onChange={setText} allowPoint={allowFractions} replaceFirst onEnter={confirm} />
    </PanelDialog>
  )
}
