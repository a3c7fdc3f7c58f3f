import { z } from 'zod'
import { DocumentSource } from '../../shared/layaways/documentSource.ts'
import type { LayawayBody } from '../../shared/layaways/layawayClient.ts'
import { keepLocalDraft, readLocalDraft } from '../../shared/stockDrafts/localDraft.ts'
import type { ServerDraft } from '../../shared/stockDrafts/serverDrafts.ts'
import type { DraftKind } from '../../shared/stockDrafts/useStockDraft.ts'
import { linesProblem, type TransferLine } from './transferLine.ts'

// The transfer under way, kept in this browser while it holds a source store
// and a line, and parked on the service as a layaway document when saved.

const Store = z.object({ id: z.number(), name: z.string() })
const Product = z.looseObject({
  id: z.number(),
  code: z.string(),
  barcode: z.string().catch(''),
  description: z.string(),
  unit: z.string(),
  allowFractions: z.boolean(),
  costPrice: z.number(),
  price: z.number(),
  totalStock: z.number().nullable(),
  stockQuantities: z.array(z.object({ storeId: z.number(), quantity: z.number() })),
})
const Line = z.object({
  productId: z.number(),
  product: Product,
  unitCost: z.number(),
  transfers: z.array(z.object({ storeId: z.number(), storeName: z.string(), quantity: z.number() })),
})

export const TransferDraftShape = z.object({
  sourceStore: Store.nullable(),
  transferDate: z.string(),
  items: z.array(Line),
  activePendingId: z.number().nullable(),
})
export type TransferDraft = { sourceStore: { id: number; name: string } | null; transferDate: string; items: TransferLine[]; activePendingId: number | null }

export const today = (now = new Date()): string => `${String(now.getFullYear())}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`

export const startTransferDraft = (): TransferDraft => ({ sourceStore: null, transferDate: today(), items: [], activePendingId: null })

export const holdsWork = (draft: TransferDraft): boolean => draft.sourceStore !== null && draft.items.length > 0

export const readTransferDraft = (key: string): TransferDraft | null => readLocalDraft(key, TransferDraftShape)
export const keepTransferDraft = (key: string, draft: TransferDraft | null): void => {
  keepLocalDraft(key, draft, draft !== null && holdsWork(draft))
}

export function transferDraftBody(draft: TransferDraft): LayawayBody {
  const store = draft.sourceStore
  return {
    customerName: `${store?.name || 'Store'}|${draft.transferDate}|${store === null ? '' : String(store.id)}`,
    customerId: 0,
    storeId: store?.id ?? 0,
    profileId: 0,
    amount: 0,
    items: draft.items,
    layawayId: draft.activePendingId ?? 0,
  }
}

// The transfer draft kept under one stored name (a store's or an outlet's).
export const transferDraftKind = (key: string): DraftKind<TransferDraft> => ({
  source: DocumentSource.StoreTransfer,
  start: startTransferDraft,
  read: () => readTransferDraft(key),
  keep: (draft) => { keepTransferDraft(key, draft) },
  holdsWork,
  body: transferDraftBody,
  problem: (draft) => linesProblem(draft.items, draft.sourceStore?.id ?? null),
})

// A parked transfer says its store name, date and store id in its customer text.
export function parkedParts(customerText: string): { storeName: string; transferDate: string; storeId: number | null } {
  const [storeName = '', transferDate = '', storeText = ''] = customerText.split('|')
  const storeId = Number(storeText.trim())
  return { storeName, transferDate, storeId: storeText.trim() !== '' && Number.isInteger(storeId) && storeId > 0 ? storeId : null }
}

// Taken up again: with a store id it goes on at the items step, else at set-up.
export function draftFromServer(server: ServerDraft): { draft: TransferDraft; step: 'setup' | 'items' } {
  const parts = parkedParts(server.customerText)
  const items = z.array(Line).safeParse(server.items)
  const sourceStore = parts.storeId === null ? null : { id: parts.storeId, name: parts.storeName }
  return {
    draft: { sourceStore, transferDate: parts.transferDate || today(), items: items.success ? items.data : [], activePendingId: server.id },
    step: sourceStore === null ? 'setup' : 'items',
  }
}
