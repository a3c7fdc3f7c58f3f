import { useQuery } from '@tanstack/react-query'
import { Alert } from '../../../kit/Alert.tsx'
import { Badge } from '../../../kit/Badge.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { SupplyQueries } from '../supplyQueries.ts'
import type { CorrectionCopy, ItemCopy, TransferCopy } from './correctionCopy.ts'
import { choiceEditor, figureEditor } from './editors.tsx'
import { PencilField } from './PencilField.tsx'
import { isolatedText } from '../../../kit/isolatedText.ts'

interface Props {
  copy: CorrectionCopy
  locked: boolean
  onChange: (copy: CorrectionCopy) => void
}

// Each line's product, quantity, unit cost, discount and the transfers made from it.
export function CorrectionItems({ copy, locked, onChange }: Props) {
  const products = useQuery(SupplyQueries.correctionProducts())
  const choices = (products.data ?? []).map((product) => ({ id: product.id, name: product.description }))
  const setItem = (index: number, change: Partial<ItemCopy>) => {
    onChange({ ...copy, items: copy.items.map((item, at) => (at === index ? { ...item, ...change } : item)) })
  }
  const setTransfer = (index: number, which: number, quantity: string) => {
    setItem(index, { transfers: copy.items[index].transfers.map((transfer, at): TransferCopy => (at === which ? { ...transfer, quantity } : transfer)) })
  }
  const figure = (item: ItemCopy, index: number, field: 'quantity' | 'unitCost' | 'percentDiscount', title: string, suffix = '') => (
    <PencilField
      label={`${isolatedText(item.product)} ${title}`}
      shown={`${item[field]}${suffix}`}
      value={item[field]}
      disabled={locked}
      editor={figureEditor}
      onConfirm={(value) => { setItem(index, { [field]: value.trim() }) }}
    />
  )
  return (
    <>
      {products.isError && <Alert>Failed to load products for correction.</Alert>}
      <Table label="Items to correct">
        <TableHead titles={['Product', 'Quantity', 'Unit cost', 'Discount', 'Transfers']} />
        <tbody>
          {copy.items.map((item, index) => (
            <tr key={`${String(item.stockId)}-${String(index)}`}>
              <td>
                <PencilField
                  label={`${isolatedText(item.product)} product`}
                  shown={<bdi>{item.product}</bdi>}
                  value={String(item.productId)}
                  disabled={locked || !products.isSuccess}
                  editor={choiceEditor(choices)}
                  onConfirm={(value) => {
                    const chosen = products.data?.find((product) => String(product.id) === value)
                    if (chosen) setItem(index, { productId: chosen.id, product: chosen.description, allowFractions: chosen.allowFractions })
                  }}
                />
                {item.transferLinked && <Badge tone="warning">Transfer-linked</Badge>}
              </td>
              <td>{figure(item, index, 'quantity', 'quantity')}</td>
              <td>{figure(item, index, 'unitCost', 'unit cost')}</td>
              <td>{figure(item, index, 'percentDiscount', 'discount', '%')}</td>
              <td>
                {item.transfers.length === 0
                  ? '—'
                  : item.transfers.map((transfer, which) => (
                      <div key={`${transfer.movementNo}-${String(which)}`} className="supply-correction__transfer">
                        <span>
                          {transfer.movementNo} → <bdi>{transfer.destination}</bdi> ({transfer.status}):
                        </span>
                        <PencilField
                          label={`${isolatedText(transfer.movementNo)} quantity`}
                          shown={transfer.quantity}
                          value={transfer.quantity}
                          disabled={locked || item.transferLinked}
                          editor={figureEditor}
                          onConfirm={(quantity) => { setTransfer(index, which, quantity.trim()) }}
                        />
                      </div>
                    ))}
              </td>
            </tr>
          ))}
        </tbody>
      </Table>
    </>
  )
}
