import type { ComponentType } from 'react'

// What the catalogue lends the purchase wizard, handed in by `app/`: product
// forms shown in place of the Items step. `onSaved` gets the saved product's
// code; `onClose` follows a save as well as a cancel.
export interface ProductEditor {
  NewProduct: ComponentType<{ onSaved: (code: string) => void; onClose: () => void }>
  EditProduct: ComponentType<{ id: number; onSaved: (code: string) => void; onClose: () => void }>
}
