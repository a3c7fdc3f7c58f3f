import { codeCell, csvText, type CsvRow } from '../../../platform/export/csv.ts'
import type { SupplyDetail, SupplyItem } from '../supplyService.ts'

// The purchase's two spreadsheets: its items and its transfers. Codes and
// numbers go out as text formulas so a spreadsheet keeps leading zeros.

const Months = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec']

const asText = codeCell
const money = (value: number) => asText(value.toFixed(2))
const price = (value: number) => asText(value.toFixed(4))
const quantity = (value: number) => asText(String(value))

export function expiryText(value: string | null): string {
  if (value === null) return ''
  const [year = '', month = '', day = ''] = value.slice(0, 10).split('-')
  return `${day} ${Months[Number(month) - 1] ?? ''} ${year}`
}

export const StatusTexts: Record<number, string> = { 0: 'In Transit', 1: 'Completed' }

// Named after the receipt number, else the purchase's id.
export const csvBaseName = (detail: SupplyDetail): string => detail.supply.receiptNo || `Purchase #${String(detail.supply.id)}`

export const postingHeading = (detail: SupplyDetail): string => `STOCK POSTING - #${detail.supply.receiptNo}`

export const suppliedLine = ({ supply }: SupplyDetail, dateText: string): string =>
  `Products supply from ${supply.supplier} on ${dateText} by ${supply.enteredBy || supply.staff}`

const heading = (detail: SupplyDetail, dateText: string, company: string): CsvRow[] => [[company], [postingHeading(detail)], [suppliedLine(detail, dateText)], []]

const itemRow = (item: SupplyItem, showCost: boolean): CsvRow =>
  showCost
    ? [asText(item.code), item.description, money(item.lastCostPrice ?? 0), quantity(item.quantity), money(item.costPrice), money(item.gross), money(item.discount), money(item.net), price(item.sellingPrice), expiryText(item.expiryDate)]
    : [asText(item.code), item.description, quantity(item.quantity), price(item.sellingPrice), expiryText(item.expiryDate)]

export function itemsCsv(detail: SupplyDetail, dateText: string, showCost: boolean, company: string): string {
  const header = showCost ? ['Code', 'Product', 'Old Cost', 'Qty', 'Cost', 'Gross', 'Disc.', 'Net', 'Price', 'Expiry Date'] : ['Code', 'Product', 'Qty', 'Price', 'Expiry Date']
  const sum = (pick: (item: SupplyItem) => number) => detail.items.reduce((total, item) => total + pick(item), 0)
  const totals: CsvRow[] = showCost ? [['', 'Total', '', '', '', money(sum((item) => item.gross)), money(sum((item) => item.discount)), money(sum((item) => item.net)), '', '']] : []
  return `${csvText([...heading(detail, dateText, company), header, ...detail.items.map((item) => itemRow(item, showCost)), ...totals])}\n`
}

export function transfersCsv(detail: SupplyDetail, showCost: boolean): string {
  const header = ['Movement', 'From', 'To', 'Status', 'Product', 'Unit', 'Qty Out', ...(showCost ? ['Sell Price', 'Net'] : [])]
  const sellingPrice = (productId: number) => detail.items.find((item) => item.productId === productId)?.sellingPrice ?? 0
  const rows = detail.transfers.flatMap((transfer) =>
    transfer.items.map((item): CsvRow => [
      asText(transfer.movementNo),
      transfer.fromStore,
      transfer.toStore,
      StatusTexts[transfer.statusId] ?? '',
      item.description,
      item.unit,
      quantity(item.stockOut),
      ...(showCost ? [price(sellingPrice(item.productId)), money(item.stockOut * item.costPrice)] : []),
    ]),
  )
  return `${csvText([header, ...rows])}\n`
}
