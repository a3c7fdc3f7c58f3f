import { ArrowDown, ArrowUp } from 'lucide-react'
import { Badge } from '../../../kit/Badge.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { dayText, quantityText } from '../../../shared/format/formatters.ts'
import type { SupplyItem } from '../supplyService.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'

// The unit cost against the cost before this purchase: up, down, or nothing.
function CostBadge({ item }: { item: SupplyItem }) {
  const before = item.lastCostPrice
  if (before === null || before === item.costPrice) return null
  const up = item.costPrice > before
  return (
    <Badge tone={up ? 'danger' : 'success'} icon={up ? <ArrowUp aria-hidden="true" size={12} /> : <ArrowDown aria-hidden="true" size={12} />}>
      {up ? 'Up' : 'Down'}
    </Badge>
  )
}

export function SupplyItemsTable({ items, showCost }: { items: readonly SupplyItem[]; showCost: boolean }) {
  const { formatCurrency: money } = useSettings()
  const titles = showCost ? ['Code', 'Product', 'Prev. Cost', 'Qty', 'Unit Cost', 'Gross', 'Discount', 'Net', 'Sell Price', 'Expiry'] : ['Code', 'Product', 'Qty', 'Sell Price', 'Expiry']
  return (
    <Table label="Purchase items">
      <TableHead titles={titles} />
      <tbody>
        {items.map((item, index) => (
          <tr key={`${String(item.stockId ?? index)}-${String(item.productId)}`}>
            <td>{item.code}</td>
            <td>
              <bdi>{item.description}</bdi>
            </td>
            {showCost && <td className="num">{item.lastCostPrice === null ? '—' : money(item.lastCostPrice)}</td>}
            <td className="num">{quantityText(item.quantity)}</td>
            {showCost && (
              <>
                <td className="num">
                  {money(item.costPrice)} <CostBadge item={item} />
                </td>
                <td className="num">{money(item.gross)}</td>
                <td className="num">{money(item.discount)}</td>
                <td className="num">{money(item.net)}</td>
              </>
            )}
            <td className="num">{money(item.sellingPrice)}</td>
            <td>{item.expiryDate === null ? '—' : dayText(item.expiryDate)}</td>
          </tr>
        ))}
      </tbody>
    </Table>
  )
}
