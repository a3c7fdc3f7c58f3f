import { useEffect } from 'react'
import { Delete } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import { addMoneyKey, amountOf, MoneyKeys, typeKey } from './amountEntry.ts'
import './payments.css'

interface Props {
  amount: string
  onChange: (amount: string) => void
  due: number
  money: (amount: number) => string
  error?: string | null
}

// The keypad of the payment dialogs; the keyboard types into it too while it is shown.
export function AmountKeypad({ amount, onChange, due, money, error }: Props) {
  useEffect(() => {
    const onKey = (event: KeyboardEvent): void => {
      if (event.ctrlKey || event.metaKey || event.altKey) return
      if (event.target instanceof HTMLInputElement || event.target instanceof HTMLTextAreaElement) return
      const next = typeKey(amount, event.key)
      if (next === null) return
      event.preventDefault()
      event.stopPropagation()
      onChange(next)
    }
    window.addEventListener('keydown', onKey, true)
    return () => {
      window.removeEventListener('keydown', onKey, true)
    }
  }, [amount, onChange])
  const value = amountOf(amount)
  return (
    <div className="payment-keypad">
      <output className="payment-keypad__display" aria-live="polite" data-testid="payment-amount">
        {value === 0 ? money(0) : amount}
      </output>
      <p className="payment-keypad__due">
        Amount to Pay: <strong>{money(due)}</strong>
      </p>
      {error ? (
        <p className="payment-keypad__error" role="alert">
          {error}
        </p>
      ) : null}
      <div className="payment-keypad__keys">
        {MoneyKeys.map((key) => (
          <Button key={key} onClick={() => {
            onChange(addMoneyKey(amount, key))
          }}>
            {money(key)}
          </Button>
        ))}
        <Button aria-label="Backspace" onClick={() => {
          onChange(amount.slice(0, -1))
        }} icon={<Delete size={16} aria-hidden="true" />} />
        <Button onClick={() => {
          onChange('')
        }}>CE</Button>
      </div>
    </div>
  )
}
