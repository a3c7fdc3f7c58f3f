import { quantityText } from '../../../shared/format/formatters.ts'
import { SheetCredit, type Sheet, type SheetColumn, type SheetTable } from '../../../shared/printSheets/index.ts'
import type { SupplyDetail, SupplyItem } from '../supplyService.ts'
import { expiryText, postingHeading, StatusTexts, suppliedLine } from './supplyCsv.ts'

// The purchase's printed sheets: the full detail on A4, every transfer on one
// A4 sheet, and a compact slip.

const money = (value: number) => value.toLocaleString('en-NG', { minimumFractionDigits: 2, maximumFractionDigits: 2 })
const sum = (items: readonly SupplyItem[], pick: (item: SupplyItem) => number) => items.reduce((total, item) => total + pick(item), 0)
const figure = (title: string): SheetColumn => ({ title, figure: true })

function itemsTable(items: readonly SupplyItem[], showCost: boolean): SheetTable {
  const quantity = quantityText(sum(items, (item) => item.quantity))
  if (!showCost)
    return {
      columns: [{ title: 'Code' }, { title: 'Product' }, figure('Qty'), figure('Price'), { title: 'Expiry Date' }],
      rows: items.map((item) => [item.code, item.description, quantityText(item.quantity), money(item.sellingPrice), expiryText(item.expiryDate)]),
      totals: ['', 'Total', quantity, '', ''],
    }
  return {
    columns: [{ title: 'Code' }, { title: 'Product' }, figure('Qty'), figure('Cost'), figure('Gross'), figure('Disc.'), figure('Net'), figure('Price'), { title: 'Expiry Date' }],
    rows: items.map((item) => [item.code, item.description, quantityText(item.quantity), money(item.costPrice), money(item.gross), money(item.discount), money(item.net), money(item.sellingPrice), expiryText(item.expiryDate)]),
    totals: ['', 'Total', quantity, '', money(sum(items, (item) => item.gross)), money(sum(items, (item) => item.discount)), money(sum(items, (item) => item.net)), '', ''],
  }
}

export function purchaseSheet(detail: SupplyDetail, company: string, dateText: string, showCost: boolean): Sheet {
  return { company, heading: postingHeading(detail), lines: [suppliedLine(detail, dateText)], tables: [itemsTable(detail.items, showCost)] }
}

export function transfersSheet(detail: SupplyDetail, company: string, showCost: boolean): Sheet {
  return {
    company,
    heading: `TRANSFERS - ${detail.supply.receiptNo}`,
    lines: [`Supplied by ${detail.supply.supplier}`],
    tables: detail.transfers.map((transfer) => ({
      caption: `${transfer.movementNo}: ${transfer.fromStore} to ${transfer.toStore} (${StatusTexts[transfer.statusId] ?? ''})`,
      columns: [{ title: 'Code' }, { title: 'Product' }, { title: 'Unit' }, figure('Qty Out'), ...(showCost ? [figure('Net')] : [])],
      rows: transfer.items.map((item) => [item.code, item.description, item.unit, quantityText(item.stockOut), ...(showCost ? [money(item.stockOut * item.costPrice)] : [])]),
      totals: ['', 'Total', '', quantityText(transfer.totalQuantity), ...(showCost ? [money(transfer.items.reduce((total, item) => total + item.stockOut * item.costPrice, 0))] : [])],
    })),
  }
}

export function purchaseSlip(detail: SupplyDetail, company: string, dateText: string, showCost: boolean): Sheet {
  const { items } = detail
  return {
    company,
    heading: postingHeading(detail),
    lines: [suppliedLine(detail, dateText)],
    tables: [
      {
        columns: [{ title: 'Product' }, figure('Qty'), ...(showCost ? [figure('Net')] : [])],
        rows: items.map((item) => [item.description, quantityText(item.quantity), ...(showCost ? [money(item.net)] : [])]),
        totals: ['Total', quantityText(sum(items, (item) => item.quantity)), ...(showCost ? [money(sum(items, (item) => item.net))] : [])],
      },
    ],
    closing: [SheetCredit],
  }
}
