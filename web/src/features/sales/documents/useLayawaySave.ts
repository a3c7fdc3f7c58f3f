import { useQueryClient } from '@tanstack/react-query'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { ChangedText, sameBody, useWrite, type Write, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { SaveLayaway } from '../../../shared/layaways/layawayClient.ts'
import type { CartApi } from '../cart/index.ts'
import { SalesService, type LayawaySale } from '../salesService.ts'
import { layawayOf, layawaySavedText } from './recallAtTill.ts'
import { savedDocumentsChanged } from './savedDocumentsQueries.ts'
import { EmptyCartText } from './SaveDocumentFlow.tsx'

export const LayawayChangedText = `The cart changed after a layaway that got no answer. ${ChangedText}`

type Saved = Awaited<ReturnType<typeof SalesService.saveLayaway>>

export interface LayawaySave {
  // "Add to Layaway" from the cart menu.
  add: () => void
  retry: () => void
  write: Write<LayawaySale, Saved>
}

// The cart kept as a layaway for its customer, then cleared. It holds goods:
// its key belongs to the cart as sent, so a cart changed after no answer goes
// out only after "Start again".
export function useLayawaySave(cart: CartApi): LayawaySave {
  const queryClient = useQueryClient()
  const write = useWrite<LayawaySale, Saved>({
    endpoint: SaveLayaway,
    kind: 'layaway',
    scope: cart.cartKey,
    send: (body) => SalesService.saveLayaway(body),
    reload: () => savedDocumentsChanged(queryClient),
  })
  const current = (): LayawaySale => layawayOf({ lines: cart.pricedLines, customer: cart.customer, total: cart.totals.finalTotal, recalled: cart.recalled })
  // A cart changed since the retried layaway was sent is kept: only what was kept is cleared.
  const settle = (result: WriteResult<Saved>, sent: LayawaySale | null): void => {
    if (result.kind === 'confirmed') {
      if (sent === null || sameBody(sent, current())) cart.clear()
      showToast(layawaySavedText(result.result.code), 'success')
    }
    if (result.kind === 'refused') showToast(`Failed to save layaway: ${describeError(result.error)}`, 'error')
    if (result.kind === 'changed') showToast(LayawayChangedText, 'warning')
  }
  return {
    add: () => {
      if (write.busy) return
      if (cart.lines.length === 0) {
        showToast(EmptyCartText, 'warning')
        return
      }
      void write.submit(current()).then((result) => {
        settle(result, null)
      })
    },
    retry: () => {
      const sent = write.body
      void write.retry().then((result) => {
        settle(result, sent)
      })
    },
    write,
  }
}
