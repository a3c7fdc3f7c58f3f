import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { AmountKeypad } from './AmountKeypad.tsx'
import { amountOf } from './amountEntry.ts'
import { creditValid, CreditTooHighText } from './paymentRules.ts'

interface Props {
  due: number
  available: number
  creditBefore: number | null
  money: (amount: number) => string
  onConfirm: (amount: number) => void
  onClose: () => void
}

export function CreditDialog({ due, available, creditBefore, money, onConfirm, onClose }: Props) {
  const [amount, setAmount] = useState(String(creditBefore && creditBefore > 0 ? creditBefore : Math.min(due, available)))
  const value = amountOf(amount)
  const valid = creditValid(value, available, due)
  const confirm = (): void => {
    if (valid) onConfirm(value)
  }
  return (
    <Modal
      open
      onClose={onClose}
      title="Credit Payment"
      footer={
        <div className="payment-footer">
          <span className="payment-footer__figure">
            Available: <strong>{money(available)}</strong>
          </span>
          <Button variant="primary" disabled={!valid} onClick={confirm}>
            Submit
          </Button>
        </div>
      }
    >
      <div
        onKeyDown={(event) => {
          if (event.key === 'Enter') confirm()
        }}
      >
        <AmountKeypad amount={amount} onChange={setAmount} due={due} money={money} error={value > available ? CreditTooHighText : null} />
      </div>
    </Modal>
  )
}
