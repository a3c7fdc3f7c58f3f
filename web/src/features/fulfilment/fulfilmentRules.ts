import type { FulfilmentInvoice, FulfilmentLine } from './fulfilmentReaders.ts'

export const FulfilmentStatuses: readonly { id: number; label: string }[] = [
  { id: 0, label: 'Picking' },
  { id: 1, label: 'Checking & Boxing' },
  { id: 2, label: 'Ready for Sale' },
]

export const statusLabel = (statusId: number): string => FulfilmentStatuses.find((status) => status.id === statusId)?.label ?? 'Invoice'

export type WorkingMode = 'picking' | 'checking' | 'view'

// The address asks for a mode; the invoice's status decides whether it applies.
export function workingMode(invoice: FulfilmentInvoice, asked: string | null): WorkingMode {
  if (invoice.statusId === 0 && asked === 'picking') return 'picking'
  if (invoice.statusId === 1 && asked === 'checking') return 'checking'
  return 'view'
}

export type CheckResult = 'Match' | 'Short' | 'Excess'

export function checkResult(line: Pick<FulfilmentLine, 'quantity' | 'counted'>): CheckResult | null {
  if (line.counted === null) return null
  if (line.counted > line.quantity) return 'Excess'
  if (line.counted < line.quantity) return 'Short'
  return 'Match'
}

export const outstanding = (line: FulfilmentLine): number => Math.max(0, line.quantity - line.picked)

// A typed quantity that may be sent: finite, above zero for a pick (zero
// allowed for a count), and whole unless the line and the database allow fractions.
export function acceptableQuantity(text: string, kind: 'pick' | 'count', line: FulfilmentLine, invoice: FulfilmentInvoice): number | null {
  if (text.trim() === '') return null
  const value = Number(text)
  if (!Number.isFinite(value)) return null
  if (kind === 'pick' ? value <= 0 : value < 0) return null
  const fractions = line.allowFractions && invoice.canCountFractions
  if (!fractions && !Number.isInteger(value)) return null
  return value
}

const isBox = (box: number | null): box is number => box !== null && box > 0

export const boxesInUse = (invoice: FulfilmentInvoice): number[] =>
  [...new Set(invoice.items.map((line) => line.boxId).filter(isBox))].sort((a, b) => a - b)

export const boxText = (line: FulfilmentLine): string => (isBox(line.boxId) ? `Box ${String(line.boxId)}` : 'Unboxed')

export const QueuePath = '/sales/fulfilment/invoices'
export const invoicePath = (invoiceId: string | number, mode?: 'picking' | 'checking'): string =>
  `${QueuePath}/${encodeURIComponent(String(invoiceId))}${mode ? `?mode=${mode}` : ''}`

export const highestBox = (invoice: FulfilmentInvoice): number => Math.max(1, ...boxesInUse(invoice))

export type Completion = { kind: 'incomplete' } | { kind: 'excess' } | { kind: 'ready'; shortages: FulfilmentLine[] }

// Checking completes once every line is counted, none is over and every
// counted line is boxed; shortages ask to be adopted first.
export function completion(invoice: FulfilmentInvoice): Completion {
  const lines = invoice.items
  if (lines.some((line) => checkResult(line) === 'Excess')) return { kind: 'excess' }
  if (lines.some((line) => line.counted === null || (line.counted > 0 && (line.boxId === null || line.boxId <= 0)))) return { kind: 'incomplete' }
  return { kind: 'ready', shortages: lines.filter((line) => checkResult(line) === 'Short') }
}

// The printable identifier of a picking batch or a box; null when the server gave none.
export function batchIdentifier(invoice: FulfilmentInvoice, batchNo: string | number | null): string | null {
  const batch = invoice.batches.find((candidate) => String(candidate.batchNo) === String(batchNo))
  return batch && batch.code !== '' ? batch.code : null
}

export const boxIdentifier = (invoice: FulfilmentInvoice, box: number): string => `FULBOX:${String(invoice.invoiceId)}:${String(box)}`

export const FulfilmentTexts = {
  conflict: 'This invoice changed. The latest version has been loaded. Review it before saving again.',
  conflictUnloaded: 'This invoice changed, but its latest version could not be loaded. Reopen the invoice before saving again.',
  failed: 'The operation failed. Review before retrying.',
  picked: 'Pick recorded. POS stock availability has not changed.',
  pickingFinished: 'Picking finished. Open Checking & Boxing to count the physical goods.',
  counted: 'Physical count and box recorded.',
  completed: 'Checking complete. Invoice is ready for sale.',
  adopted: 'Shortages adopted. Invoice is ready for sale.',
  excess: 'Excess counts cannot complete checking. Review the physical goods and save corrected counts.',
  noIdentifier: 'The server has not supplied a printable batch or box identifier.',
} as const
