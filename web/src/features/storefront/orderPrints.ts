import { escapeHtml as e } from '../../shared/printing/escapeHtml.ts'
import type { DeliveryOrder } from './orderDeskService.ts'
import { dateTimeText, itemName, itemTotal, money, printDetailText, receiptOf } from './orderTexts.ts'

const page = (title: string, style: string, body: string): string =>
  `<!doctype html><html><head><meta charset="utf-8"><title>${e(title)}</title><style>
body { font-family: Arial, Helvetica, sans-serif; color: #111; font-size: 12px; }
table { width: 100%; border-collapse: collapse; }
th, td { text-align: left; padding: 4px 6px; }
.num { text-align: right; }
${style}</style></head><body>${body}</body></html>`

const joined = (separator: string, ...parts: string[]): string => parts.filter((part) => part !== '').join(separator)

function deliverTo(order: DeliveryOrder): string {
  if (!order.address) return ''
  const where = order.region ? ` (${joined(', ', order.region, order.area)})` : ''
  return `<p>Deliver to: ${e(order.address)}${e(where)}</p>`
}

// The full order on A4: its lines with codes, fee, discount and total.
export function orderA4Html(order: DeliveryOrder, company: string): string {
  const lines = order.items
    .map((item) => `<tr><td>${e(itemName(item))}${item.code ? ` (${e(item.code)})` : ''}</td><td class="num">${e(item.quantity)}</td><td class="num">${e(money(item.price))}</td><td class="num">${e(money(itemTotal(item)))}</td></tr>`)
    .join('')
  const facts = [order.customerName || '—', order.customerPhone, dateTimeText(order.createdAt), order.deliveryType, order.status].filter((part) => part !== '')
  return page(
    `Order ${receiptOf(order)}`,
    'h1 { font-size: 18px; margin: 0 0 6px; } hr { border: 0; border-top: 2px solid #111; } thead th { border-bottom: 1px solid #111; } tfoot td { font-weight: bold; }',
    `<h1>${e(company)}</h1><hr><h2>ORDER — ${e(receiptOf(order))}</h2>
<p>${facts.map(e).join(' · ')}</p>
${order.deliveryType === 'Pickup' && order.pickupCode ? `<p>Pickup code: ${e(order.pickupCode)}</p>` : ''}${deliverTo(order)}
<table><thead><tr><th>Item</th><th class="num">Qty</th><th class="num">Unit price</th><th class="num">Total</th></tr></thead><tbody>${lines}</tbody>
<tfoot>${order.deliveryFee > 0 ? `<tr><td colspan="3">Delivery Fee</td><td class="num">${e(money(order.deliveryFee))}</td></tr>` : ''}${order.discountAmount > 0 ? `<tr><td colspan="3">Discount</td><td class="num">${e(money(-order.discountAmount))}</td></tr>` : ''}<tr><td colspan="3">Order Total</td><td class="num">${e(money(order.orderAmount))}</td></tr></tfoot></table>`,
  )
}

const slipRow = (label: string, value: string): string => `<tr><td>${e(label)}</td><td class="num">${e(value)}</td></tr>`

// The compact slip of a receipt printer.
export function orderSlipHtml(order: DeliveryOrder, company: string): string {
  const rows = [
    slipRow('Receipt No', receiptOf(order)),
    slipRow('Date', dateTimeText(order.createdAt)),
    slipRow('Fulfilment', order.deliveryType),
    slipRow('Customer', order.customerName || '—'),
    order.customerPhone ? slipRow('Phone', order.customerPhone) : '',
    order.deliveryType === 'Pickup' && order.pickupCode ? slipRow('Pickup Code', order.pickupCode) : '',
    order.address ? slipRow('Address', order.address) : '',
  ].join('')
  const items = order.items.map((item) => slipRow(`${itemName(item)} x${String(item.quantity)}`, money(itemTotal(item)))).join('')
  const extras = [order.deliveryFee > 0 ? slipRow('Delivery Fee', money(order.deliveryFee)) : '', order.discountAmount > 0 ? slipRow('Discount', money(-order.discountAmount)) : ''].join('')
  return page(
    `Order ${receiptOf(order)}`,
    'h1, h2, p { text-align: center; margin: 4px 0; } h1 { font-size: 15px; } h2 { font-size: 13px; } .total td { font-weight: bold; border-top: 1px dashed #111; }',
    `<h1>${e(company)}</h1><h2>ORDER RECEIPT</h2><table>${rows}</table><hr><table>${items}${extras}<tr class="total"><td>TOTAL</td><td class="num">${e(money(order.orderAmount))}</td></tr></table><p>Thank you for your order!</p>`,
  )
}

const countText = (count: number): string => `${String(count)} ${count === 1 ? 'order' : 'orders'}`
const discountCell = (amount: number): string => (amount > 0 ? `-${money(amount)}` : '—')

// Every filtered order in one table on A4 landscape, with the totals.
export function allOrdersHtml(orders: readonly DeliveryOrder[], printedAt: string): string {
  const sum = (pick: (order: DeliveryOrder) => number): number => orders.reduce((total, order) => total + pick(order), 0)
  const rows = orders
    .map(
      (order) =>
        `<tr><td>${e(receiptOf(order))}</td><td>${e(order.outlet)}</td><td>${e(order.deliveryType)}</td><td>${e(order.customerName)}</td><td>${e(order.customerPhone)}</td><td>${e(printDetailText(order))}</td><td class="num">${e(money(order.deliveryFee))}</td><td class="num">${e(discountCell(order.discountAmount))}</td><td class="num">${e(money(order.orderAmount))}</td><td>${e(dateTimeText(order.createdAt))}</td><td>${e(order.status)}</td></tr>`,
    )
    .join('')
  const headings = ['Receipt No', 'Outlet', 'Type', 'Customer', 'Phone', 'Details', 'Delivery Fee', 'Discount', 'Order Amount', 'Date', 'Status']
  return page(
    'Delivery Orders',
    'h1 { font-size: 16px; margin: 0 0 4px; } th { border-bottom: 1px solid #111; font-size: 11px; } td { border-bottom: 1px solid #ddd; font-size: 11px; } .total td { font-weight: bold; border-top: 2px solid #111; }',
    `<h1>Delivery Orders</h1><p>Printed: ${e(printedAt)} · ${e(countText(orders.length))}</p>
<table><thead><tr>${headings.map((heading) => `<th>${heading}</th>`).join('')}</tr></thead><tbody>${rows}
<tr class="total"><td colspan="6">TOTAL — ${e(countText(orders.length))}</td><td class="num">${e(money(sum((order) => order.deliveryFee)))}</td><td class="num">${e(money(-sum((order) => order.discountAmount)))}</td><td class="num">${e(money(sum((order) => order.orderAmount)))}</td><td colspan="2"></td></tr></tbody></table>`,
  )
}
