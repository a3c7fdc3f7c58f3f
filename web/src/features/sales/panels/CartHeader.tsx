import { FilePen, UserRound, X } from 'lucide-react'
import { Badge } from '../../../kit/Badge.tsx'
import { Button, IconButton } from '../../../kit/Button.tsx'
import type { CartCustomer, RecalledDocument } from '../cart/index.ts'
import { recalledKind } from './panelTexts.ts'
import { useMoney } from './useMoney.ts'

interface CartHeaderProps {
  customer: CartCustomer | null
  recalled: RecalledDocument | null
  terminalMode: 'checkout' | 'save'
  onSelectCustomer: () => void
  onClearCustomer: () => void
  onStartNew: () => void
}

const signTone = (value: number) => (value < 0 ? 'danger' : value > 0 ? 'success' : 'neutral')

export function CartHeader({ customer, recalled, terminalMode, onSelectCustomer, onClearCustomer, onStartNew }: CartHeaderProps) {
  const money = useMoney()
  const named = customer !== null && String(customer.id) !== '0'
  return (
    <header className="pos-cart__header">
      <div className="pos-cart__customer">
        <Button variant="ghost" icon={<UserRound aria-hidden="true" size={18} />} onClick={onSelectCustomer} className="pos-cart__customer-button">
          {customer ? <bdi>{customer.displayName || customer.name}</bdi> : 'Select customer'}
        </Button>
        {customer && <IconButton size="sm" label="Clear customer" icon={<X aria-hidden="true" size={16} />} onClick={onClearCustomer} />}
      </div>
      {named && (
        <div className="pos-badges">
          {customer.isTaxExempt === true && <Badge tone="info">Tax Exempt</Badge>}
          {customer.isHotelGuest === true && customer.roomId !== undefined && customer.roomId !== null && <Badge tone="brand">Room {customer.roomId}</Badge>}
          {customer.hasUnlimitedCredit === true && <Badge tone="success">Unlimited Credit</Badge>}
          {customer.balance !== undefined && <Badge tone={signTone(customer.balance)}>Balance: {money(customer.balance)}</Badge>}
          {customer.hasCredit === true && customer.creditLeft !== undefined && <Badge tone={signTone(customer.creditLeft)}>Credit left: {money(customer.creditLeft)}</Badge>}
          {customer.loyaltyBalance !== undefined && customer.loyaltyBalance > 0 && <Badge tone="brand">{customer.loyaltyBalance} pts</Badge>}
        </div>
      )}
      {recalled && (
        <div className="pos-cart__recalled">
          <FilePen aria-hidden="true" size={16} />
          <span>
            {recalledKind(recalled)} <strong>{recalled.invoiceNo}</strong>
          </span>
          <Badge tone="warning">{terminalMode === 'save' ? 'Editing' : 'Completing'}</Badge>
          <Button size="sm" variant="ghost" title="Stop editing and save this cart as new" onClick={onStartNew}>
            Start new
          </Button>
        </div>
      )}
    </header>
  )
}
