import { useCallback, useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { askConfirm } from '../../../kit/pageDialogs.ts'
import { DocumentSource } from '../../../shared/layaways/documentSource.ts'
import { deleteServerDraft, stockDraftKeys, type ServerDraft } from '../../../shared/stockDrafts/serverDrafts.ts'
import { StockDraftQueries } from '../../../shared/stockDrafts/stockDraftQueries.ts'
import { draftFromServer, holdsWork, keepPurchaseDraft, readPurchaseDraft } from './purchaseDraft.ts'

const ReplaceDraftTitle = 'Replace Purchase Draft?'

// The purchase drafts of the list: the one kept in this browser and those
// parked on the service, read when the list is shown.
export function usePurchaseDrafts() {
  const client = useQueryClient()
  const server = useQuery(StockDraftQueries.serverDrafts(DocumentSource.Purchase))
  const [local, setLocal] = useState(() => readPurchaseDraft())

  const parked = server.data ?? []
  // The local draft is shown unless the draft it continues is still listed (that row stands for it).
  const shownLocal = local !== null && local.selectedStore !== null && !parked.some((draft) => draft.id === local.activePendingId) ? local : null
  const settle = useCallback(() => client.invalidateQueries({ queryKey: stockDraftKeys.list(DocumentSource.Purchase) }), [client])

  return {
    local: shownLocal,
    parked,
    failed: server.isError,
    discardLocal: async (): Promise<void> => {
      if (local === null || !(await askConfirm('Discard Draft', 'Discard this draft purchase? This cannot be undone.', 'Discard Draft'))) return
      if (local.activePendingId !== null) await deleteServerDraft(local.activePendingId)
      keepPurchaseDraft(null)
      setLocal(null)
      await settle()
    },
    remove: async (draft: ServerDraft): Promise<void> => {
      if (!(await askConfirm('Delete', 'Delete this pending purchase draft?', 'Delete'))) return
      await deleteServerDraft(draft.id)
      await settle()
    },
    // True when the wizard may open on the parked draft.
    takeUp: async (draft: ServerDraft): Promise<boolean> => {
      const held = readPurchaseDraft()
      // The local copy of this very draft is the newer one: it is continued as it is.
      if (holdsWork(held) && held.activePendingId === draft.id) return true
      if (holdsWork(held) && !(await askConfirm(ReplaceDraftTitle, 'The purchase in progress on this device has not been saved. Continuing this draft replaces it.', 'Replace'))) return false
      keepPurchaseDraft(draftFromServer(draft))
      return true
    },
  }
}
