import { useEffect, useLayoutEffect, useRef, useState } from 'react'
import { Delete } from 'lucide-react'
import { keyOfKeyboard, pressKey } from './keypadRules.ts'

interface KeypadProps {
  value: string
  onChange: (value: string) => void
  allowPoint: boolean
  // The clear key's label ("C" on the quantity pad, "Clear" on the price pad).
  clearLabel?: string
  // The shown value is only where the entry starts: the first digit replaces it.
  replaceFirst?: boolean
  // Enter on the keyboard: the dialog's action.
  onEnter?: () => void
}

const Digits = ['7', '8', '9', '4', '5', '6', '1', '2', '3']

// The number pad of the keypads: digits, the point where allowed, backspace
// and clear, on screen and from the keyboard while it is shown.
export function Keypad({ value, onChange, allowPoint, clearLabel = 'C', replaceFirst = false, onEnter }: KeypadProps) {
  const [touched, setTouched] = useState(false)
  const press = (key: string) => {
    const fresh = replaceFirst && !touched && (key === '.' || /^\d$/.test(key))
    setTouched(true)
    onChange(pressKey(fresh ? '' : value, key, allowPoint))
  }
  const latest = useRef({ press, onEnter })
  useLayoutEffect(() => {
    latest.current = { press, onEnter }
  })
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent): void => {
      if (event.ctrlKey || event.altKey || event.metaKey) return
      if (event.key === 'Enter' && latest.current.onEnter) {
        event.preventDefault()
        latest.current.onEnter()
        return
      }
      const key = keyOfKeyboard(event.key)
      if (key === null) return
      event.preventDefault()
      latest.current.press(key)
    }
    // Captured before the page's own keys (the type-to-search of the till).
    window.addEventListener('keydown', onKeyDown, true)
    return () => {
      window.removeEventListener('keydown', onKeyDown, true)
    }
  }, [])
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
