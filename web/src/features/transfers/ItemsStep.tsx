import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { askConfirm } from '../../kit/pageDialogs.ts'
import { SearchBar } from '../../kit/SearchBar.tsx'
import { Table } from '../../kit/Table.tsx'
import { quantityText } from '../../shared/format/formatters.ts'
import { useLinePriceAccess } from '../../shared/pricing/priceAccess.ts'
import { LineEditor, type DestinationStore } from './LineEditor.tsx'
import { lineTotal, type TransferLine } from './transferLine.ts'
import { onHandAt, type TransferProduct } from './transferProducts.ts'
import { useTransferProducts } from './transferQueries.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

interface Props {
  source: DestinationStore
  // Prices changed from a line are saved for the source store's outlet.
  sourceOutletId: number
  destinations: readonly DestinationStore[]
  lines: readonly TransferLine[]
  locked: boolean
  onLines: (lines: TransferLine[]) => void
}

// A product is found by its name, its code or its barcode; every match is listed.
const matches = (product: TransferProduct, needle: string) => needle === '' || [product.description, product.code, product.barcode].some((value) => value.toLowerCase().includes(needle))

// The products on the left, the transfer's lines on the right.
export function ItemsStep({ source, sourceOutletId, destinations, lines, locked, onLines }: Props) {
  const priceAccess = useLinePriceAccess()
  const products = useTransferProducts()
  const [search, setSearch] = useState('')
  const [editing, setEditing] = useState<TransferProduct | null>(null)
  const shown = (products.data ?? []).filter((product) => matches(product, search.trim().toLowerCase()))
  const lineOf = (productId: number) => lines.find((line) => line.productId === productId) ?? null
  const save = (line: TransferLine) => {
    onLines(lineOf(line.productId) ? lines.map((held) => (held.productId === line.productId ? line : held)) : [...lines, line])
    setEditing(null)
  }
  const clearAll = async () => {
    if (await askConfirm('Clear All', 'Remove all items from this transfer?', 'Clear All')) onLines([])
  }
  return (
    <section aria-label="Items" className="transfer-items">
      <div>
        <SearchBar value={search} onChange={setSearch} placeholder="Search products by name or code..." />
        {products.isError && <Alert action={<Button size="sm" onClick={() => void products.refetch()}>Try again</Button>}>The products could not be loaded.</Alert>}
        <ul className="transfer-products" aria-label="Products">
          {shown.map((product) => {
            const onHand = onHandAt(product, source.id)
            return (
              <li key={product.id}>
                <span>
                  {product.description}
                  <span className="muted"> · {product.code || 'No code'} · {onHand === null ? '—' : quantityText(onHand)} on hand</span>
                </span>
                <Button size="sm" disabled={locked} aria-label={`${lineOf(product.id) ? 'Edit' : 'Select'} ${isolatedText(product.description)}`} onClick={() => { setEditing(product) }}>
                  {lineOf(product.id) ? 'Edit' : 'Select'}
                </Button>
              </li>
            )
          })}
        </ul>
      </div>
      <div>
        {lines.length === 0 ? (
          <p className="muted transfer-empty">No items yet. Select a product to add it.</p>
        ) : (
          <Table label="Transfer items">
            <thead>
              <tr>
                <th scope="col">Product</th>
                <th scope="col">Destinations</th>
                <th scope="col" className="num">Total</th>
                <th scope="col">Actions</th>
              </tr>
            </thead>
            <tbody>
              {lines.map((line) => (
                <tr key={line.productId}>
                  <td>{line.product.description}</td>
                  <td>{line.transfers.map((entry) => `${entry.storeName} ${quantityText(entry.quantity)}`).join(' · ')}</td>
                  <td className="num">{quantityText(lineTotal(line.transfers))}</td>
                  <td className="transfer-actions">
                    <Button size="sm" disabled={locked} aria-label={`Edit ${isolatedText(line.product.description)}`} onClick={() => { setEditing(line.product) }}>Edit</Button>
                    <Button size="sm" variant="ghost" disabled={locked} aria-label={`Remove ${isolatedText(line.product.description)}`} onClick={() => { onLines(lines.filter((held) => held.productId !== line.productId)) }}>Remove</Button>
                  </td>
                </tr>
              ))}
            </tbody>
          </Table>
        )}
        {lines.length > 0 && (
          <p className="transfer-actions">
            <Button variant="ghost" disabled={locked} onClick={() => void clearAll()}>Clear All</Button>
          </p>
        )}
      </div>
      {editing && <LineEditor product={editing} existing={lineOf(editing.id)} source={source} destinations={destinations} priceAccess={priceAccess} outletId={sourceOutletId} onSave={save} onClose={() => { setEditing(null) }} />}
    </section>
  )
}
