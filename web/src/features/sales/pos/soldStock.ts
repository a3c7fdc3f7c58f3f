import { isComboLine, productKeyOf, type CartLine } from '../cart/index.ts'
import type { SalesProduct } from '../salesProduct.ts'

const add = (counts: Map<string, number>, key: string, quantity: number): void => {
  counts.set(key, (counts.get(key) ?? 0) + quantity)
}

// The cached catalogue once a sale is closed: a line's quantity leaves its
// product, and a combo's leaves each component (its quantity × the combo's),
// none below 0, until the service's next list says otherwise.
export function afterSold(products: SalesProduct[] | undefined, lines: readonly CartLine[]): SalesProduct[] | undefined {
  const byProduct = new Map<string, number>()
  const byItem = new Map<string, number>()
  for (const line of lines) {
    if (isComboLine(line)) for (const component of line.comboItems ?? []) add(byItem, String(component.productId), component.quantity * line.quantity)
    else add(byProduct, productKeyOf(line), line.quantity)
  }
  return products?.map((product) => {
    const quantity = (byProduct.get(product.id) ?? 0) + (byItem.get(String(product.itemId)) ?? 0)
    if (quantity === 0) return product
    return { ...product, currentStock: Math.max(0, product.currentStock - quantity), totalStock: Math.max(0, product.totalStock - quantity) }
  })
}
