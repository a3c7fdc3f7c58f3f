import { ProductForm } from './ProductForm.tsx'
import './catalogue.css'

// The catalogue's New Product form inside the purchase wizard.
export function PurchaseNewProduct({ onSaved, onClose }: { onSaved: (code: string) => void; onClose: () => void }) {
  return <ProductForm onSaved={onSaved} onDone={onClose} />
}
