import { useMutation, useQueryClient } from '@tanstack/react-query'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import type { CartApi } from '../cart/index.ts'
import { saveCartLayaway } from './recallAtTill.ts'
import { savedDocumentsChanged } from './savedDocumentsQueries.ts'
import { EmptyCartText } from './SaveDocumentFlow.tsx'

// "Add to Layaway" from the cart menu: the cart is kept for its customer and cleared.
export function useLayawaySave(cart: CartApi) {
  const queryClient = useQueryClient()
  const save = useMutation({ mutationFn: saveCartLayaway })
  return (): void => {
    if (save.isPending) return
    if (cart.lines.length === 0) {
      showToast(EmptyCartText, 'warning')
      return
    }
    save.mutate(
      { cartKey: cart.cartKey, lines: cart.pricedLines, customer: cart.customer, total: cart.totals.finalTotal, recalled: cart.recalled },
      {
        onSuccess: (message) => {
          cart.clear()
          showToast(message, 'success')
          void savedDocumentsChanged(queryClient)
        },
        onError: (error) => {
          showToast(`Failed to save layaway: ${describeError(error)}`, 'error')
        },
      },
    )
  }
}
