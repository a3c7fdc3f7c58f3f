import { Delete } from 'lucide-react'
import { pressKey } from './keypadRules.ts'

interface KeypadProps {
  value: string
  onChange: (value: string) => void
  allowPoint: boolean
  // The clear key's label ("C" on the quantity pad, "Clear" on the price pad).
  clearLabel?: string
}

const Digits = ['7', '8', '9', '4', '5', '6', '1', '2', '3']

// The number pad of the keypads: digits, the point where allowed, backspace and clear.
export function Keypad({ value, onChange, allowPoint, clearLabel = 'C' }: KeypadProps) {
  const press = (key: string) => {
    onChange(pressKey(value, key, allowPoint))
  }
  const key = (label: string, name: string = label, className = '') => (
    <button key={name} type="button" className={`pos-key ${className}`} onClick={() => { press(name) }}>
      {label}
    </button>
  )
  return (
    <div className="pos-keypad">
      <output className="pos-keypad__display" aria-live="polite">
        {value === '' ? '0' : value}
      </output>
      <div className="pos-keypad__keys">
        {Digits.map((digit) => key(digit))}
        {allowPoint ? key('.') : key(clearLabel, 'C', 'pos-key--muted')}
        {key('0')}
        <button type="button" className="pos-key pos-key--muted" aria-label="Backspace" onClick={() => { press('⌫') }}>
          <Delete aria-hidden="true" size={20} />
        </button>
        {allowPoint && key(clearLabel, 'C', 'pos-key--muted pos-key--wide')}
      </div>
    </div>
  )
}
