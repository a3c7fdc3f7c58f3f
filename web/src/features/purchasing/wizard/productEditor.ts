import type { ComponentType } from 'react'

// What the catalogue lends the purchase wizard, handed in by `app/`: a product
// form shown in place of the Items step. `onSaved` gets the saved product's code.
export interface ProductEditor {
  NewProduct: ComponentType<{ onSaved: (code: string) => void; onClose: () => void }>
}
