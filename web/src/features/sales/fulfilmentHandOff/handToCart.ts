import type { QueryClient } from '@tanstack/react-query'
import { showToast } from '../../../kit/toastStore.ts'
import { cartStoreFor, readDocument, recallDocument, withRecalled } from '../cart/index.ts'
import { TerminalScreens, type TerminalScreenName } from '../pos/terminalModes.ts'
import { productKeys } from '../../../shared/products/keys.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { getPriceProfile } from '../selections.ts'

const cachedCatalogue = (queryClient: QueryClient): readonly SalesProduct[] =>
  queryClient.getQueriesData<SalesProduct[]>({ queryKey: productKeys.tills() }).find(([, products]) => Array.isArray(products) && products.length > 0)?.[1] ?? []

// The screen a recalled invoice is sold on: wholesale for a wholesale invoice, else retail.
export const sellingScreenFor = (reply: unknown): TerminalScreenName => (readDocument(reply, 'invoice').header.wholesale === true ? 'wholesale' : 'sales')

// Puts a saved invoice into a selling screen's cart before that screen opens
// (a document handed over wins over the cart the device kept); the screen's address.
export function handToCart(queryClient: QueryClient, screen: TerminalScreenName, reply: unknown): string {
  const settings = TerminalScreens[screen]
  const recalled = recallDocument(readDocument(reply, 'invoice'), {
    catalogue: cachedCatalogue(queryClient),
    currentProfile: getPriceProfile(),
    checkStock: settings.checkStock,
    separateInvoiceLines: screen === 'proforma',
  })
  cartStoreFor(settings.cartStorageKey).update((current) => withRecalled(current, recalled))
  showToast(recalled.message, 'success')
  return settings.path
}
