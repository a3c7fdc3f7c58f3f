import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { AmountKeypad } from './AmountKeypad.tsx'
import { amountOf } from './amountEntry.ts'
import { cashChange, cashRefusal } from './paymentRules.ts'

interface Props {
  due: number
  enteredBefore: number | null
  money: (amount: number) => string
  onConfirm: (entered: number) => void
  onClose: () => void
}

export function CashDialog({ due, enteredBefore, money, onConfirm, onClose }: Props) {
  const [amount, setAmount] = useState(enteredBefore && enteredBefore > 0 ? String(enteredBefore) : '')
  const [error, setError] = useState<string | null>(null)
  const entered = amountOf(amount)
  const confirm = (): void => {
    const refusal = cashRefusal(entered, due)
    if (refusal !== null) setError(refusal)
    else if (entered > 0) onConfirm(entered)
  }
  return (
    <Modal
      open
      onClose={onClose}
      title="Cash Payment"
      footer={
        <div className="payment-footer">
          <span className="payment-footer__figure">
            Balance: <strong data-testid="cash-change">{money(cashChange(entered, due))}</strong>
          </span>
          <Button variant="primary" disabled={!(entered > 0)} onClick={confirm}>
            Submit
          </Button>
        </div>
      }
    >
      <form
        onSubmit={(event) => {
          event.preventDefault()
          confirm()
        }}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault()
            confirm()
          }
        }}
      >
        <AmountKeypad
          amount={amount}
          onChange={(next) => {
            setAmount(next)
            setError(null)
          }}
          due={due}
          money={money}
          error={error}
        />
      </form>
    </Modal>
  )
}
