import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Button } from '../../kit/Button.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { dayText, nairaText, quantityText } from '../format/formatters.ts'
import { StockLineQueries } from './stockLineQueries.ts'

// What a buyer looks up while entering a line: the product's price levels
// (one of whose minimum quantities can become the line's) and its supplies.
export function LineReferences({ productId, onUseQuantity }: { productId: number; onUseQuantity: (quantity: number) => void }) {
  const [shown, setShown] = useState<'levels' | 'history' | null>(null)
  const levels = useQuery({ ...StockLineQueries.priceLevels(productId), enabled: shown === 'levels' })
  const history = useQuery({ ...StockLineQueries.supplyHistory(productId), enabled: shown === 'history' })
  const toggle = (panel: 'levels' | 'history') => { setShown((open) => (open === panel ? null : panel)) }
  return (
    <div className="stock-lines__references">
      <div className="stock-lines__reference-buttons">
        <Button size="sm" variant="ghost" aria-expanded={shown === 'levels'} onClick={() => { toggle('levels') }}>View price levels</Button>
        <Button size="sm" variant="ghost" aria-expanded={shown === 'history'} onClick={() => { toggle('history') }}>View purchase history</Button>
      </div>
      {shown === 'levels' &&
        (levels.isError ? <p className="kit-field__error">Failed to load price levels.</p> : levels.data && (
          <Table label="Price levels">
            <TableHead titles={['Level', 'Min. quantity', 'Price', '']} />
            <tbody>
              {levels.data.priceLevels.map((level) => (
                <tr key={level.priceId}>
                  <td>{level.description}</td>
                  <td>{quantityText(level.quantity)}</td>
                  <td>{nairaText(level.price)}</td>
                  <td><Button size="sm" onClick={() => { onUseQuantity(level.quantity) }}>Use Qty</Button></td>
                </tr>
              ))}
            </tbody>
          </Table>
        ))}
      {shown === 'history' &&
        (history.isError ? <p className="kit-field__error">Failed to load purchase history.</p> : history.data && (
          <Table label="Purchase history">
            <TableHead titles={['Date', 'Receipt', 'Supplier', 'Quantity', 'Unit cost']} />
            <tbody>
              {history.data.map((entry, index) => (
                <tr key={`${entry.receiptNo}-${String(index)}`}>
                  <td>{dayText(entry.date)}</td>
                  <td>{entry.receiptNo}</td>
                  <td>{entry.supplier}</td>
                  <td>{quantityText(entry.quantity)}</td>
                  <td>{nairaText(entry.unitCost)}</td>
                </tr>
              ))}
            </tbody>
          </Table>
        ))}
    </div>
  )
}
