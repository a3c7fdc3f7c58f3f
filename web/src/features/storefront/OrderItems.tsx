import type { OrderItem } from './orderDeskService.ts'
import { itemName, itemTotal, money } from './orderTexts.ts'

interface Props {
  items: readonly OrderItem[]
  footer: readonly { label: string; value: string }[]
}

// The lines of an order or a cart with their totals below.
export function OrderItems({ items, footer }: Props) {
  return (
    <table className="desk-items">
      <thead>
        <tr><th>Item</th><th>Code</th><th className="num">Qty</th><th className="num">Unit price</th><th className="num">Total</th></tr>
      </thead>
      <tbody>
        {items.map((item, index) => (
          <tr key={`${item.productId}-${String(index)}`}>
            <td><bdi>{itemName(item)}</bdi></td>
            <td>{item.code}</td>
            <td className="num">{item.quantity}</td>
            <td className="num">{money(item.price)}</td>
            <td className="num">{money(itemTotal(item))}</td>
          </tr>
        ))}
      </tbody>
      <tfoot>
        {footer.map((line) => (
          <tr key={line.label}><th colSpan={4}>{line.label}</th><td className="num">{line.value}</td></tr>
        ))}
      </tfoot>
    </table>
  )
}
