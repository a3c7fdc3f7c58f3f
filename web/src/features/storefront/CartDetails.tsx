import { OrderItems } from './OrderItems.tsx'
import type { OpenCart } from './orderDeskService.ts'
import { dateTimeText, money } from './orderTexts.ts'

export function CartDetails({ cart }: { cart: OpenCart }) {
  const delivery = `${cart.deliveryType || '—'}${cart.deliveryAddress ? ` — ${cart.deliveryAddress}` : ''}`
  return (
    <div className="desk-details">
      <dl className="desk-facts">
        <div><dt>Cart started</dt><dd>{dateTimeText(cart.createdAt)}</dd></div>
        <div><dt>Last activity</dt><dd>{dateTimeText(cart.updatedAt)}</dd></div>
        {cart.customerEmail && <div><dt>E-mail</dt><dd><bdi>{cart.customerEmail}</bdi></dd></div>}
        {cart.customerPhone && <div><dt>Phone</dt><dd><bdi>{cart.customerPhone}</bdi></dd></div>}
        <div><dt>Delivery</dt><dd><bdi>{delivery}</bdi></dd></div>
      </dl>
      {cart.isGuest && !cart.customerPhone && <p className="desk-note">Guest shopper — no contact details yet; they’re filled in once checkout is confirmed.</p>}
      <OrderItems items={cart.items} footer={[{ label: 'Cart value', value: money(cart.merchandiseSubtotal) }]} />
      <p className="desk-note">This is a cart, not an order yet — only the shopper can complete checkout.</p>
    </div>
  )
}
