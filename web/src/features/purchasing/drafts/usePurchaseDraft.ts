import { useCallback, useState } from 'react'
import { DocumentSource } from '../../../shared/layaways/documentSource.ts'
import { deleteServerDraft } from '../../../shared/stockDrafts/serverDrafts.ts'
import { useDraftSave } from '../../../shared/stockDrafts/useDraftSave.ts'
import { forgetPostPlan } from '../wizard/postPlan.ts'
import { holdsWork, keepPurchaseDraft, purchaseDraftBody, readPurchaseDraft, startPurchaseDraft, type PurchaseDraft } from './purchaseDraft.ts'

// The wizard's hold on the purchase draft: every change is kept locally,
// "Save Pending" parks it on the service, and leaving or posting ends it.
export function usePurchaseDraft(check: (draft: PurchaseDraft) => string | null = () => null) {
  const [draft, setDraft] = useState<PurchaseDraft>(() => readPurchaseDraft() ?? startPurchaseDraft())
  const saver = useDraftSave({ source: DocumentSource.Purchase, check: () => check(draft) })

  const change = useCallback((update: (held: PurchaseDraft) => PurchaseDraft) => {
    setDraft((held) => {
      const next = update(held)
      keepPurchaseDraft(next)
      return next
    })
  }, [])

  const savePending = async (): Promise<boolean> => {
    const result = await saver.save(purchaseDraftBody(draft))
    if (result.kind !== 'saved') return false
    if (result.id !== null) change((held) => ({ ...held, activePendingId: result.id }))
    return true
  }

  return {
    draft,
    change,
    holdsWork: holdsWork(draft),
    saver,
    savePending,
    // "Save as Draft" on leaving: parked, then gone from this device.
    saveAndLeave: async (): Promise<boolean> => {
      if ((await saver.save(purchaseDraftBody(draft))).kind !== 'saved') return false
      keepPurchaseDraft(null)
      return true
    },
    // After a post: the parked copy is deleted and the local one cleared,
    // even when the delete fails (false then, for the page to warn).
    clearAfterPost: async (): Promise<boolean> => {
      const deleted = draft.activePendingId === null || (await deleteServerDraft(draft.activePendingId))
      forgetPostPlan(draft.uniqueReference)
      keepPurchaseDraft(null)
      setDraft(startPurchaseDraft())
      return deleted
    },
    discard: async (): Promise<void> => {
      if (draft.activePendingId !== null) await deleteServerDraft(draft.activePendingId)
      forgetPostPlan(draft.uniqueReference)
      keepPurchaseDraft(null)
      setDraft(startPurchaseDraft())
    },
  }
}
