import { readNumber, type OperationRow } from '../../shared/inventoryOperations/operationReplies.ts'

// The generation call a requisition asks for its suggestions: 30 days ahead,
// 180 days of history, the usual exclusion and factor, for the requesting store.
export const generationRequest = (requestingStoreId: number, retainQuantity: number) => ({
  horizonDays: 30,
  validityDays: 180,
  exclusionMultiplier: 1.5,
  applyFactor: true,
  retainQuantity,
  scope: 0,
  storeId: requestingStoreId,
})

// The suggested quantity of each suggested product.
export function suggestionsOf(rows: readonly OperationRow[]): Map<number, number> {
  const found = new Map<number, number>()
  for (const row of rows) {
    const productId = readNumber(row.productId ?? row.id)
    const quantity = readNumber(row.suggestedQuantity ?? row.quantity)
    if (productId !== null && quantity !== null && quantity > 0) found.set(productId, quantity)
  }
  return found
}

export const requisitionBody = (fromStoreId: number, toStoreId: number, quantities: ReadonlyMap<number, string>) => ({
  fromStoreId,
  toStoreId,
  items: [...quantities.entries()].flatMap(([productId, text]) => {
    const quantity = Number(text)
    return text.trim() !== '' && Number.isFinite(quantity) && quantity > 0 ? [{ productId, quantity }] : []
  }),
})
