import { z } from 'zod'
import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { idempotencyAttemptBodyKey, idempotencyAttemptKey } from '../../../platform/storage/storageKeys.ts'
import { UnresolvedTenant } from '../../../shared/attemptKeys/index.ts'
import { repliedAs } from '../clinicCalls.ts'

// A bill of an encounter's pending charges: built once from the selection,
// then sent unchanged, under the same request id, until a receipt confirms it.

export const BillKind = 'clinic-bill'
export const billScope = (encounterId: number): string => `encounter:${String(encounterId)}`

export const KeepBillText = 'Keep this bill unchanged until its receipt is confirmed. Retry uses the original request reference.'
export const NoReceiptText = 'Receipt was not confirmed. Retry the same bill.'
export const NotConfirmedText = 'Bill was not confirmed. Retry the same bill.'
export const NoPointOfSaleText = 'Register this device as a POS before billing.'
export const HeldUnreadableText = 'Unable to load billing setup.'

export interface BillLine {
  id: number
  itemId: number
  typeId: number
  quantity: number
  price: number
}

export interface BillRequest {
  requestId?: string
  storeId: number
  pointOfSaleId: number
  itemIds: number[]
  expectedLines: BillLine[]
}

// The chosen lines as they were quoted, in ascending order of their ids.
export function billOf(chosen: readonly BillLine[], storeId: number, pointOfSaleId: number): BillRequest {
  const lines = chosen.map(({ id, itemId, typeId, quantity, price }) => ({ id, itemId, typeId, quantity, price })).sort((first, second) => first.id - second.id)
  return { storeId, pointOfSaleId, itemIds: lines.map((line) => line.id), expectedLines: lines }
}

// No answer can be trusted yet: the bill stays as it was for a retry.
export class BillNotConfirmed extends Error {
  readonly isOutcomeUnknown = true
}

export interface Receipt {
  journalId: number
  receiptNo: string
}

// The bill's receipt: a positive journal id and a receipt number; anything else reads as none.
export const ReceiptReply = repliedAs(
  z
    .looseObject({ journalId: z.coerce.number().int().positive(), receiptNo: z.string().refine((receiptNo) => receiptNo.trim() !== '') })
    .transform(({ journalId, receiptNo }): Receipt => ({ journalId, receiptNo }))
    .nullable()
    .catch(null),
)

const positive = (value: unknown): boolean => typeof value === 'number' && Number.isSafeInteger(value) && value > 0

function isBill(value: unknown): value is BillRequest {
  if (typeof value !== 'object' || value === null) return false
  const bill = value as Partial<BillRequest>
  return (
    positive(bill.storeId) &&
    positive(bill.pointOfSaleId) &&
    Array.isArray(bill.itemIds) &&
    bill.itemIds.length > 0 &&
    Array.isArray(bill.expectedLines) &&
    bill.expectedLines.length === bill.itemIds.length
  )
}

function session(): Storage | null {
  try {
    return sessionStorage
  } catch {
    return null
  }
}

// What an earlier page left of a bill of this encounter: nothing, a bill that
// can be sent again, or one that cannot be read and so must not be replaced unseen.
export function heldBill(encounterId: number): 'none' | 'readable' | 'unreadable' {
  const tenant = BusinessContext.getCurrentTenant() ?? UnresolvedTenant
  const scope = billScope(encounterId)
  try {
    const key = session()?.getItem(idempotencyAttemptKey(tenant, BillKind, scope)) ?? null
    const text = session()?.getItem(idempotencyAttemptBodyKey(tenant, BillKind, scope)) ?? null
    if (key === null || key === '' || text === null) return 'none'
    return isBill(JSON.parse(text)) ? 'readable' : 'unreadable'
  } catch {
    return 'unreadable'
  }
}
