// The sales cart.
//
//   const cart = useCart(cartKey, { rules, levels, tax, draft })
//     rules  = cartRulesFrom(outletConfig(), checkStock, meetsRule(RoleRules.stockView, hasRole))
//     levels = the quantity price levels in effect ([] where the screen allows none)
//     tax    = { rate, mode } from the outlet settings; draft = { scope } on the pro-forma screen
//   cart.lines / cart.pricedLines (effective prices, bulk savings) / cart.totals
//   (money cart totals, line discounts taken into the lines) / cart.itemCount /
//   cart.recalled / cart.customer / cart.selection / cart.hydrated
//   cart.add(product, n?, { announce? }), cart.setQuantity(lineId, q, { resetPrice? }) and
//   cart.setProductQuantity(product, q) (the price-level dialog's "Use quantity")
//   return { ok, message }; a refusal is also shown as a warning (notify, toasts by default).
//   cart.remove, clear, setLineDiscount, applyTotalDiscount(amount, 'cart' | 'checkout'),
//   clearDiscounts, adjustPrice, addCombo, replaceLines, recall(RecalledCart),
//   clearRecalled, reprice(CatalogueReload), dropRecalledPrices, setCustomer,
//   setSelection, setPricing.
// The cart is one store per cart key (cartStoreFor), written to the device data
// area after every change and loaded on mount; a change made before it loads
// (a document handed over) wins over what was stored.
// Recall: readDocument(reply, 'invoice' | 'layaway') → recallLayaway, mergeDocuments,
// recallDocument (→ lines, recalled, customer, profile, message), redirectFor.
// Catalogue beside the cart: filterCatalogue, sortOptions/sortProducts, categoriesWithProducts.
// Pro-forma pricing: the draft's pricing per user scope (pricingUser), restoredPricing(stored, persist, listedIds).
// Menu: salesMenuEntries(showPriceProfileSelector) and its texts.
// Limits without the hook: checkAdd, checkSetQuantity, maxQuantity, remainingQuantity.

export type { CartLine, ComboItem, RecalledDocument } from './cartLine.ts'
export {
  categoriesWithProducts,
  DefaultSort,
  filterCatalogue,
  NoProductMatchText,
  sortOptions,
  sortProducts,
  type CatalogueFilter,
  type CategoryCount,
  type SortId,
} from './catalogueBrowsing.ts'
export {
  CashEvacuationPath,
  ReceiveStocksPath,
  DepositCustomersFailedText,
  DepositRecordedText,
  RefreshingProductsText,
  RemoveCustomerText,
  SalesRefundPath,
  salesMenuEntries,
  selectedCustomerBalanceText,
  type SalesMenuEntry,
  type SalesMenuItem,
} from './cartMenu.ts'
export { isComboLine, isService, lineFromProduct, lineName, productKeyOf, RecalledType } from './cartLine.ts'
export { spreadTotalDiscount, withManualPrice, type DiscountWeighing } from './cartDiscounts.ts'
export {
  bulkSavingsOf,
  cartItemCount,
  cartTotals,
  getNextPriceTier,
  grossOf,
  lineDiscountsOf,
  netOf,
  resolveCartPrices,
  unitPriceOf,
  type NextPriceTier,
  type TaxSettings,
} from './cartPricing.ts'
export { startCombo, type CartCustomer, type CartState, type ComboRequest } from './cartState.ts'
export { cartStoreFor, forgetCartStores, type CartStore } from './cartStore.ts'
export { isValidSelectionId, type CartPricing } from './cartStorage.ts'
export {
  cartRulesFrom,
  checkAdd,
  checkSetQuantity,
  maxQuantity,
  quantityInCart,
  quantitiesInCart,
  remainingQuantity,
  UnlimitedQuantity,
  type CartRules,
} from './quantityLimits.ts'
export { readDocument, type DocumentLine, type LoadedDocument } from './recalledDocument.ts'
export {
  documentProfile,
  mergeDocuments,
  recallDocument,
  recallLayaway,
  withRecalled,
  redirectFor,
  redirectingText,
  type DocumentRecallContext,
  type RecalledCart,
  type RedirectTarget,
} from './recall.ts'
export { pricingUser, rememberedPricing, rememberPricing, restoredPricing, type PricingChoice } from './proformaPricing.ts'
export { dropRecalledPrices, repriceLines, type CatalogueReload } from './repricing.ts'
export { EditModeClearedText, useCart, type CartApi, type CartOutcome, type UseCartOptions } from './useCart.ts'
