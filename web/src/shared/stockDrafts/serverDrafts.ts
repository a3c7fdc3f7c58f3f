import { z } from 'zod'
import { keyFamily } from '../../platform/query/keyFamily.ts'
import { readReply } from '../../platform/api/readReply.ts'
import type { DocumentSource } from '../layaways/documentSource.ts'
import { LayawayClient } from '../layaways/layawayClient.ts'

// Drafts parked on the business service as layaway documents of one source.

export const stockDraftKeys = keyFamily('stock-drafts')

const id = z.union([z.number(), z.string()]).transform(Number)
const optionalText = z.union([z.string(), z.number()]).nullish().transform((value) => (value === null || value === undefined ? null : String(value)))
const optionalId = z.union([z.number(), z.string()]).nullish().transform((value) => (value === null || value === undefined || value === '' ? null : Number(value)))

export const ServerDraft = z
  .looseObject({
    id,
    code: optionalText,
    customer: optionalText,
    customerName: optionalText,
    supplierName: optionalText,
    supplyDate: optionalText,
    storeId: optionalId,
    customerId: optionalId,
    enteredOn: optionalText,
    itemCount: optionalId,
    items: z.array(z.unknown()).nullish().transform((items) => items ?? []),
    uniqueReference: optionalText,
  })
  .transform((draft) => ({ ...draft, customerText: draft.customer ?? draft.customerName ?? '' }))
export type ServerDraft = z.output<typeof ServerDraft>

export const listServerDrafts = async (source: DocumentSource): Promise<ServerDraft[]> => readReply(z.array(ServerDraft), await LayawayClient.list(source), 'Drafts')

// A failed delete is written to the console and does not stop the page.
export async function deleteServerDraft(draftId: number): Promise<boolean> {
  try {
    await LayawayClient.delete(draftId)
    return true
  } catch (error) {
    console.error('Draft cleanup failed:', error)
    return false
  }
}

// The saved draft's id: the reply's, else the listed draft with the reply's code.
export async function savedDraftId(reply: { id?: unknown; code: string | null }, source: DocumentSource): Promise<number | null> {
  const own = Number(reply.id)
  if (reply.id !== null && reply.id !== undefined && Number.isInteger(own) && own > 0) return own
  if (reply.code === null) return null
  return (await listServerDrafts(source)).find((draft) => draft.code === reply.code)?.id ?? null
}
