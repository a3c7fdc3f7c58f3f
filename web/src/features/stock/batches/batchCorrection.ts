import { readNumber as numberOrNull, type OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'

// A received batch as the batch history lists it.
export interface StockBatch {
  stockId: number
  store: string
  quantity: number | null
  unitCost: number | null
  batchNo: string
  expiryDate: string
  enteredOn: string
  complete: boolean
  hasAccountingJournal: boolean
}

const textOf = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')

export const batchOf = (row: OperationRow): StockBatch => ({
  stockId: numberOrNull(row.stockId) ?? 0,
  store: textOf(row.store) || textOf(row.storeName),
  quantity: numberOrNull(row.quantity),
  unitCost: numberOrNull(row.unitCost),
  batchNo: textOf(row.batchNo),
  expiryDate: textOf(row.expiryDate),
  enteredOn: textOf(row.enteredOn),
  complete: row.complete === true,
  hasAccountingJournal: row.hasAccountingJournal === true,
})

export type CorrectionKind = 'expiry' | 'cost'

export interface CorrectionDraft {
  kind: CorrectionKind
  unitCost: string
  expiryDate: string
  batchNo: string
  reason: string
}

export const draftOf = (batch: StockBatch, kind: CorrectionKind): CorrectionDraft => ({
  kind,
  unitCost: batch.unitCost === null ? '' : String(batch.unitCost),
  expiryDate: batch.expiryDate.slice(0, 10),
  batchNo: batch.batchNo,
  reason: '',
})

// The form of a correction already sent.
export const heldDraft = (held: Correction, kind: CorrectionKind): CorrectionDraft => ({
  kind,
  unitCost: String(held.unitCost),
  expiryDate: held.expiryDate ?? '',
  batchNo: held.batchNo ?? '',
  reason: held.reason,
})

export interface Correction {
  unitCost: number
  expiryDate: string | null
  batchNo: string | null
  reason: string
}

// The correction to send, or the first thing missing: the fields not edited
// keep the batch's current values.
export function correctionOf(batch: StockBatch, draft: CorrectionDraft): Correction | { problem: string } {
  const reason = draft.reason.trim()
  if (draft.kind === 'expiry' && draft.expiryDate === '') return { problem: 'Enter the expiry date.' }
  const cost = Number(draft.unitCost)
  if (draft.kind === 'cost' && (draft.unitCost.trim() === '' || !Number.isFinite(cost) || cost < 0)) return { problem: 'Enter a unit cost of 0 or more.' }
  if (reason === '') return { problem: 'Enter a reason.' }
  const current = draftOf(batch, draft.kind)
  const edited = draft.kind === 'expiry' ? { ...current, expiryDate: draft.expiryDate, batchNo: draft.batchNo.trim() } : { ...current, unitCost: draft.unitCost }
  return {
    unitCost: edited.unitCost === '' ? 0 : Number(edited.unitCost),
    expiryDate: edited.expiryDate === '' ? null : edited.expiryDate,
    batchNo: edited.batchNo === '' ? null : edited.batchNo,
    reason,
  }
}
