import { useState } from 'react'
import type { LineProduct } from '../../../shared/stockLines/purchaseLine.ts'

// New Product from the Items step: once saved, the product list is fetched
// again and the saved product's line editor opens.
export function useNewProduct(refetch: () => Promise<{ data?: readonly LineProduct[] }>, open: (product: LineProduct) => void) {
  const [adding, setAdding] = useState(false)
  const saved = async (code: string) => {
    const fresh = await refetch()
    const product = fresh.data?.find((entry) => entry.code === code)
    if (product) open(product)
  }
  return {
    adding,
    start: () => { setAdding(true) },
    close: () => { setAdding(false) },
    saved: (code: string) => void saved(code),
  }
}
