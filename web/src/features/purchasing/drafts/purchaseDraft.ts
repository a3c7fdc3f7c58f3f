import { z } from 'zod'
import { LocalStorageKey } from '../../../platform/storage/storageKeys.ts'
import type { LayawayBody } from '../../../shared/layaways/layawayClient.ts'
import { keepLocalDraft, readLocalDraft } from '../../../shared/stockDrafts/localDraft.ts'
import type { ServerDraft } from '../../../shared/stockDrafts/serverDrafts.ts'
import { purchaseParties } from './purchaseDraftText.ts'

// The purchase under way, kept in this browser so a reload keeps it, and
// parked on the service as a layaway document when saved as pending.

const StoreRecord = z.looseObject({
  id: z.union([z.number(), z.string()]).optional(),
  storeId: z.union([z.number(), z.string()]).optional(),
  name: z.string().optional(),
  storeName: z.string().optional(),
  outletId: z.union([z.number(), z.string()]).nullish(),
})
export type PurchaseStore = z.output<typeof StoreRecord>

export const PurchaseDraftShape = z.object({
  selectedStore: StoreRecord.nullable(),
  transferMode: z.enum(['none', 'same-outlet', 'any']),
  items: z.array(z.unknown()),
  orderId: z.union([z.number(), z.string()]).nullable(),
  supplierId: z.number().nullable(),
  supplierName: z.string(),
  supplyDate: z.string(),
  activePendingId: z.number().nullable(),
  uniqueReference: z.string(),
})
export type PurchaseDraft = z.output<typeof PurchaseDraftShape>

export const startPurchaseDraft = (): PurchaseDraft => ({
  selectedStore: null,
  transferMode: 'none',
  items: [],
  orderId: null,
  supplierId: null,
  supplierName: '',
  supplyDate: '',
  activePendingId: null,
  uniqueReference: crypto.randomUUID(),
})

export const storeIdOf = (store: PurchaseStore | null): number | null => {
  const id = Number(store?.id ?? store?.storeId)
  return store !== null && Number.isFinite(id) ? id : null
}
export const storeNameOf = (store: PurchaseStore | null): string => store?.name ?? store?.storeName ?? ''

// A draft with a store or a line is worth keeping.
export const holdsWork = (draft: PurchaseDraft | null): draft is PurchaseDraft => draft !== null && (draft.selectedStore !== null || draft.items.length > 0)

export const readPurchaseDraft = (): PurchaseDraft | null => readLocalDraft(LocalStorageKey.purchaseDraft, PurchaseDraftShape)
export const keepPurchaseDraft = (draft: PurchaseDraft | null): void => {
  keepLocalDraft(LocalStorageKey.purchaseDraft, draft, holdsWork(draft))
}

export function purchaseDraftBody(draft: PurchaseDraft): LayawayBody {
  return {
    customerName: storeNameOf(draft.selectedStore) || 'Store',
    customerId: draft.supplierId ?? 0,
    storeId: storeIdOf(draft.selectedStore) ?? 0,
    profileId: 0,
    amount: 0,
    items: draft.items,
    uniqueReference: draft.uniqueReference,
    layawayId: draft.activePendingId ?? 0,
    ...(draft.supplierName === '' ? {} : { supplierName: draft.supplierName }),
    supplyDate: draft.supplyDate === '' ? null : draft.supplyDate,
  }
}

// A parked purchase taken up again: it replaces the local draft.
export function draftFromServer(server: ServerDraft): PurchaseDraft {
  const parties = purchaseParties(server)
  return {
    selectedStore: parties.storeId === null && parties.storeName === '' ? null : { id: parties.storeId ?? undefined, name: parties.storeName },
    transferMode: 'none',
    items: server.items,
    orderId: null,
    supplierId: parties.supplierId,
    supplierName: parties.supplierName,
    supplyDate: parties.supplyDate,
    activePendingId: server.id,
    uniqueReference: server.uniqueReference ?? crypto.randomUUID(),
  }
}
