import { Table } from '../../kit/Table.tsx'
import { quantityText } from '../../shared/format/formatters.ts'
import { moneyCell } from '../../shared/inventoryOperations/rowRules.ts'
import { movedQuantity, outgoingItems, type TransferItem } from './transferRecord.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

const byStore = (items: readonly TransferItem[]): [string, TransferItem[]][] => {
  const groups = new Map<string, TransferItem[]>()
  for (const item of items) groups.set(item.store, [...(groups.get(item.store) ?? []), item])
  return [...groups.entries()]
}

export function TransferItemsTable({ items, values }: { items: readonly TransferItem[]; values: boolean }) {
  const groups = byStore(outgoingItems(items))
  if (groups.length === 0) return <p className="muted transfer-empty">No items on this transfer.</p>
  return (
    <>
      {groups.map(([store, rows]) => (
        <section key={store} aria-label={`Items from ${isolatedText(store || 'the store')}`}>
          <h3>{store || 'Store'}</h3>
          <Table label={`Items from ${isolatedText(store || 'the store')}`}>
            <thead>
              <tr>
                <th scope="col">#</th>
                <th scope="col">Product</th>
                <th scope="col">Unit</th>
                <th scope="col" className="num">Qty Out</th>
                {values && <th scope="col" className="num">Sell Price</th>}
                {values && <th scope="col" className="num">Net</th>}
              </tr>
            </thead>
            <tbody>
              {rows.map((item, index) => (
                <tr key={`${item.code}-${String(index)}`}>
                  <td>{index + 1}</td>
                  <td><bdi>{item.description}</bdi>{item.code && <span className="muted"> · <bdi>{item.code}</bdi></span>}</td>
                  <td>{item.unit || '—'}</td>
                  <td className="num">{quantityText(movedQuantity(item))}</td>
                  {values && <td className="num">{moneyCell(item.costPrice)}</td>}
                  {values && <td className="num">{moneyCell(item.costPrice * movedQuantity(item))}</td>}
                </tr>
              ))}
            </tbody>
          </Table>
        </section>
      ))}
    </>
  )
}
