import type { CorrectionCopy, ItemCopy } from './correctionCopy.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

// Every field that differs from the posted purchase, with a way back for each.

export interface PendingChange {
  key: string
  label: string
  from: string
  to: string
  revert: (copy: CorrectionCopy) => CorrectionCopy
}

const orNotSet = (text: string) => (text.trim() === '' ? 'Not set' : text)

type ItemField = 'product' | 'quantity' | 'unitCost' | 'percentDiscount'
const ItemLabels: Record<ItemField, string> = { product: 'Product', quantity: 'Quantity', unitCost: 'Unit cost', percentDiscount: 'Discount' }

const shownItemValue = (item: ItemCopy, field: ItemField) => (field === 'percentDiscount' ? `${item.percentDiscount}%` : item[field])

const withItem = (copy: CorrectionCopy, index: number, change: (item: ItemCopy) => ItemCopy): CorrectionCopy => ({
  ...copy,
  items: copy.items.map((item, at) => (at === index ? change(item) : item)),
})

function itemChanges(posted: ItemCopy, edited: ItemCopy, index: number): PendingChange[] {
  const name = posted.product
  const fields = (['product', 'quantity', 'unitCost', 'percentDiscount'] as const)
    .filter((field) => (field === 'product' ? posted.productId !== edited.productId : Number(posted[field]) !== Number(edited[field]) || edited[field].trim() === ''))
    .map((field) => ({
      key: `item-${String(index)}-${field}`,
      label: `${isolatedText(name)} / ${ItemLabels[field]}`,
      from: shownItemValue(posted, field),
      to: shownItemValue(edited, field),
      revert: (copy: CorrectionCopy) =>
        withItem(copy, index, (item) => (field === 'product' ? { ...item, productId: posted.productId, product: posted.product, allowFractions: posted.allowFractions } : { ...item, [field]: posted[field] })),
    }))
  const transfers = posted.transfers.flatMap((transfer, at) => {
    const now = edited.transfers.at(at)
    if (now === undefined || (Number(now.quantity) === Number(transfer.quantity) && now.quantity.trim() !== '')) return []
    return [
      {
        key: `item-${String(index)}-transfer-${String(at)}`,
        label: `${isolatedText(name)} / ${isolatedText(transfer.movementNo)} quantity`,
        from: transfer.quantity,
        to: now.quantity,
        revert: (copy: CorrectionCopy) => withItem(copy, index, (item) => ({ ...item, transfers: item.transfers.map((other, which) => (which === at ? transfer : other)) })),
      },
    ]
  })
  return [...fields, ...transfers]
}

export function pendingChanges(posted: CorrectionCopy, edited: CorrectionCopy): PendingChange[] {
  const head: PendingChange[] = []
  if (posted.supplierId !== edited.supplierId)
    head.push({ key: 'supplier', label: 'Supplier', from: posted.supplier, to: edited.supplier, revert: (copy) => ({ ...copy, supplierId: posted.supplierId, supplier: posted.supplier }) })
  if (posted.date !== edited.date) head.push({ key: 'date', label: 'Purchase date', from: posted.date, to: edited.date, revert: (copy) => ({ ...copy, date: posted.date }) })
  if (posted.reference.trim() !== edited.reference.trim())
    head.push({ key: 'reference', label: 'Invoice/reference', from: orNotSet(posted.reference), to: orNotSet(edited.reference), revert: (copy) => ({ ...copy, reference: posted.reference }) })
  return [...head, ...posted.items.flatMap((item, index) => itemChanges(item, edited.items[index] ?? item, index))]
}
