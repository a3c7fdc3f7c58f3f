import type { SupplyDetail } from '../supplyService.ts'
import { StatusTexts } from '../detail/supplyCsv.ts'

// The editable copy of a posted purchase. Typed figures stay text, so a
// quantity nobody changed goes back exactly as it was posted.

export interface TransferCopy {
  stockId: number
  movementNo: string
  destination: string
  status: string
  quantity: string
}

export interface ItemCopy {
  stockId: number
  productId: number
  product: string
  allowFractions: boolean
  quantity: string
  unitCost: string
  percentDiscount: string
  transfers: TransferCopy[]
  // The product is on more than one line and has transfers: which line a
  // transfer came from is not known, so its transfers stay as they are.
  transferLinked: boolean
}

export interface CorrectionCopy {
  supplierId: number
  supplier: string
  // The purchase date as YYYY-MM-DD, local.
  date: string
  reference: string
  items: ItemCopy[]
}

const pad = (value: number) => String(value).padStart(2, '0')

export function localDay(value: string | null): string {
  if (value === null) return ''
  const date = new Date(value)
  return Number.isNaN(date.getTime()) ? '' : `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`
}

export function correctionCopyOf(detail: SupplyDetail): CorrectionCopy {
  const { supply, items, transfers } = detail
  const linesOf = (productId: number) => items.filter((item) => item.productId === productId).length
  return {
    supplierId: supply.supplierId,
    supplier: supply.supplier,
    date: localDay(supply.date),
    reference: '',
    items: items.map((item) => {
      const moved = transfers.flatMap((transfer) =>
        transfer.items
          .filter((line) => line.productId === item.productId)
          .map((line) => ({ stockId: line.stockId ?? 0, movementNo: transfer.movementNo, destination: transfer.toStore, status: StatusTexts[transfer.statusId] ?? '', quantity: String(line.stockOut) })),
      )
      return {
        stockId: item.stockId ?? 0,
        productId: item.productId,
        product: item.description,
        allowFractions: item.allowFractions !== false,
        quantity: String(item.quantity),
        unitCost: String(item.costPrice),
        percentDiscount: String(item.percentDiscount),
        transfers: moved,
        transferLinked: moved.length > 0 && linesOf(item.productId) > 1,
      }
    }),
  }
}

// Whether the purchase may be corrected at all: not once money is applied to it.
export const AlreadyPaidText = 'This purchase already has a payment applied and can no longer be corrected.'

export const correctionRefusal = ({ supply }: SupplyDetail): string | null =>
  supply.paymentStatus !== null && (supply.paymentPaid ?? supply.cash) > 0 ? AlreadyPaidText : null
