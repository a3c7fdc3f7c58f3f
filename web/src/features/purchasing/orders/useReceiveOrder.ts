import { useQueryClient } from '@tanstack/react-query'
import { useNavigate } from 'react-router-dom'
import { askConfirm } from '../../../kit/pageDialogs.ts'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { StockLineQueries } from '../../../shared/stockLines/stockLineQueries.ts'
import { holdsWork, keepPurchaseDraft, readPurchaseDraft } from '../drafts/purchaseDraft.ts'
import { PostingPaths } from '../postingPaths.ts'
import { storeChoice } from '../wizard/wizardStores.ts'
import { ConvertedText, ConvertFailedText, draftFromOrder, ReplaceDraftText, ReplaceDraftTitle, StoreGoneText } from './orderDraft.ts'
import { fetchPurchaseOrder } from './orderQueries.ts'
import { StoreQueries } from '../../../shared/stores/storeQueries.ts'

// Converting an order, or receiving it from the list, fills the purchase
// draft from it; a draft in progress is replaced only when the user agrees.
export function useReceiveOrder() {
  const client = useQueryClient()
  const navigate = useNavigate()
  return async (orderId: number): Promise<void> => {
    if (holdsWork(readPurchaseDraft()) && !(await askConfirm(ReplaceDraftTitle, ReplaceDraftText, 'Replace Draft'))) return
    try {
      const [order, stores, products] = await Promise.all([
        fetchPurchaseOrder(orderId),
        client.query({ ...StoreQueries.all(), retry: undefined }),
        client.query(StockLineQueries.purchaseProducts()).catch(() => []),
      ])
      const store = stores.find((candidate) => Number(candidate.id) === order.receivingStoreId)
      if (store === undefined) {
        showToast(StoreGoneText, 'error')
        return
      }
      keepPurchaseDraft(draftFromOrder(order, storeChoice(store), products, new Date()))
      showToast(ConvertedText, 'success')
      navigate(PostingPaths.newPurchase)
    } catch (error) {
      showToast(describeError(error, ConvertFailedText), 'error')
    }
  }
}
