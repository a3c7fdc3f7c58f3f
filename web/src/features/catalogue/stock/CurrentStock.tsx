import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { quantityText } from '../../../shared/format/formatters.ts'
import { AdjustStockDialog } from './AdjustStockDialog.tsx'
import { useStocks } from './stockQueries.ts'
import { storeQuantities } from './storeQuantities.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { Table } from '../../../kit/Table.tsx'

export function CurrentStock({ product, canAdjust, canSeeCost }: { product: { id: number; description: string; costPrice: number }; canAdjust: boolean; canSeeCost: boolean }) {
  const stocks = useStocks()
  const [adjusting, setAdjusting] = useState<{ storeId: number | null } | null>(null)
  if (stocks.isError) return <Alert tone="danger" action={<Button size="sm" onClick={() => void stocks.refetch()}>Retry</Button>}>{describeError(stocks.error)}</Alert>
  if (!stocks.data) return <p className="catalogue-sub">Loading stock…</p>
  const stores = storeQuantities(stocks.data, product.id)
  return (
    <div className="catalogue-stock">
      {canAdjust && (
        <div className="catalogue-form-actions">
          <Button onClick={() => { setAdjusting({ storeId: null }) }}>Adjust Stock</Button>
        </div>
      )}
      {stores.length === 0 ? (
        <p className="catalogue-sub">No stores.</p>
      ) : (
        <Table>
          <thead>
            <tr><th>Store</th><th>Quantity</th>{canAdjust && <th><span className="kit-visually-hidden">Actions</span></th>}</tr>
          </thead>
          <tbody>
            {stores.map((store) => (
              <tr key={store.storeId}>
                <td>
                  <span className={`catalogue-outlet-dot catalogue-outlet-${store.colour === null ? 'none' : String(store.colour)}`} aria-hidden="true" /> <bdi>{store.name}</bdi>
                </td>
                <td>{quantityText(store.quantity)}</td>
                {canAdjust && (
                  <td>
                    <Button size="sm" aria-label={`Adjust for this store: ${isolatedText(store.name)}`} onClick={() => { setAdjusting({ storeId: store.storeId }) }}>
                      Adjust for this store
                    </Button>
                  </td>
                )}
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      {adjusting && <AdjustStockDialog product={product} stores={stores} storeId={adjusting.storeId} canSeeCost={canSeeCost} onClose={() => { setAdjusting(null) }} />}
    </div>
  )
}
