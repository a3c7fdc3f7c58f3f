import { dayText, quantityText } from '../../shared/format/formatters.ts'
import { SheetCredit, type Sheet, type SheetTable } from '../../shared/printSheets/index.ts'
import { toCents } from './quantityRule.ts'
import type { TransferDraft } from './transferDraft.ts'
import { byDestination } from './transferLine.ts'
import { movedQuantity, outgoingItems, type Transfer } from './transferRecord.ts'
import type { Movements } from './useTransferPost.ts'

// A transfer's printed sheets: one per store, so each destination gets its own
// page to sign off. The same sheets print on A4 or as slips.

export interface StoreSheet {
  store: string
  sheet: Sheet
}

interface SheetLine {
  description: string
  unit: string
  quantity: number
}

function linesTable(lines: readonly SheetLine[]): SheetTable {
  return {
    columns: [{ title: 'Product' }, { title: 'Unit' }, { title: 'Qty', figure: true }],
    rows: lines.map((line) => [line.description, line.unit, quantityText(line.quantity)]),
    totals: ['Total Units', '', quantityText(toCents(lines.reduce((total, line) => total + line.quantity, 0)))],
  }
}

const sheetOf = (company: string, heading: string, from: string, to: string, date: string | null, lines: readonly SheetLine[]): Sheet => ({
  company,
  heading,
  lines: [`From ${from} To ${to}`, ...(date === null ? [] : [dayText(date)])],
  tables: [linesTable(lines)],
  closing: [SheetCredit],
})

// After a post: one sheet per destination under the movement made for it. The
// service answers the movements in the order the destinations were sent; when
// it answers a different number, every sheet carries all the numbers.
export function postedSheets(draft: TransferDraft, movements: Movements, company: string): StoreSheet[] {
  const groups = byDestination(draft.items)
  const numbers = movements.map((movement) => movement.movementNo || `#${movement.id}`)
  const source = draft.sourceStore?.name ?? ''
  return groups.map((group, index) => ({
    store: group.storeName,
    sheet: sheetOf(company, `STOCK TRANSFER - ${(numbers.length === groups.length ? numbers[index] : undefined) ?? numbers.join(', ')}`, source, group.storeName, draft.transferDate, group.items),
  }))
}

// A transfer as it stands: its outgoing items, one sheet per store they are listed under.
export function detailSheets(transfer: Transfer, company: string): StoreSheet[] {
  const groups = new Map<string, SheetLine[]>()
  for (const item of outgoingItems(transfer.items)) groups.set(item.store, [...(groups.get(item.store) ?? []), { description: item.description, unit: item.unit, quantity: movedQuantity(item) }])
  const heading = `STOCK MOVEMENT - #${transfer.movementNo || transfer.id}`
  return [...groups.entries()].map(([store, lines]) => ({ store: store || transfer.toStore, sheet: sheetOf(company, heading, transfer.fromStore, transfer.toStore, transfer.enteredOn, lines) }))
}
