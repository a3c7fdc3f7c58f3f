import { useRef, useState } from 'react'
import type { LineProduct } from '../../../shared/stockLines/purchaseLine.ts'

type Shown = { kind: 'new' } | { kind: 'edit'; product: LineProduct }

// The catalogue's product form from the Items step: once saved, the product
// list is fetched again and the product's line editor opens. Cancelling an
// edit goes back to the line editor it was opened from.
export function useProductForm(refetch: () => Promise<{ data?: readonly LineProduct[] }>, open: (product: LineProduct) => void) {
  const [shown, setShown] = useState<Shown | null>(null)
  // The form closes right after its save; the refetch then reopens the editor.
  const saved = useRef(false)
  const reopen = async (find: (entry: LineProduct) => boolean, held: LineProduct | null) => {
    const fresh = await refetch()
    const product = fresh.data?.find(find) ?? held
    if (product) open(product)
  }
  const start = (next: Shown) => {
    saved.current = false
    setShown(next)
  }
  return {
    shown,
    startNew: () => { start({ kind: 'new' }) },
    startEdit: (product: LineProduct) => { start({ kind: 'edit', product }) },
    close: () => {
      if (shown?.kind === 'edit' && !saved.current) open(shown.product)
      setShown(null)
    },
    saved: (code: string) => {
      saved.current = true
      if (shown?.kind === 'edit') void reopen((entry) => entry.id === shown.product.id, shown.product)
      else void reopen((entry) => entry.code === code, null)
    },
  }
}
