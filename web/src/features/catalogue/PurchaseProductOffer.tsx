import { Button } from '../../kit/Button.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { ProductForm } from './ProductForm.tsx'
import { useProduct } from './productQueries.ts'
import './catalogue.css'

interface Props {
  onSaved: (code: string) => void
  onClose: () => void
}

// The catalogue's New Product form inside the purchase wizard.
export function PurchaseNewProduct({ onSaved, onClose }: Props) {
  return <ProductForm onSaved={onSaved} onDone={onClose} />
}

// The catalogue's Edit Product form inside the purchase wizard, filled from
// the product's own record: the purchase list carries only part of it.
export function PurchaseEditProduct({ id, onSaved, onClose }: Props & { id: number }) {
  const detail = useProduct(id)
  if (detail.isLoading) return <StateMessage kind="empty" title="Loading product…" />
  // A failed load keeps a way on: again, or back to the purchase.
  if (!detail.data) {
    const actions = (
      <>
        <Button onClick={() => void detail.refetch()}>Try again</Button>
        <Button onClick={onClose}>Back</Button>
      </>
    )
    return <StateMessage kind="failed" title="Failed to load product details" action={actions} />
  }
  return <ProductForm product={detail.data} onSaved={onSaved} onDone={onClose} />
}
