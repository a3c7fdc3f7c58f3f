import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { remainingQuantity, startCombo, type CartApi, type CartRules } from '../cart/index.ts'
import { ComboBuilder } from '../panels/index.ts'
import type { SalesProduct } from '../salesProduct.ts'

interface Props {
  products: readonly SalesProduct[]
  cart: CartApi
  rules: CartRules
}

// The products picked on the grid: two or more make a combo, one goes into the cart.
export function TillSelection({ products, cart, rules }: Props) {
  const [combo, setCombo] = useState<SalesProduct[] | null>(null)
  const selected = cart.selection.flatMap((id) => products.filter((product) => product.id === id))
  const createCombo = (): void => {
    const start = startCombo(selected)
    if (start.ok) setCombo(start.products)
    else showToast(start.message, 'warning')
  }
  const addSelected = (): void => {
    if (selected.every((product) => cart.add(product).ok)) cart.setSelection([])
  }
  return (
    <>
      {selected.length > 0 ? (
        <div className="terminal__selection" role="group" aria-label="Selected products">
          <span>{`${String(selected.length)} selected`}</span>
          {selected.length >= 2 ? (
            <Button variant="primary" size="sm" onClick={createCombo}>
              Create Combo
            </Button>
          ) : (
            <Button variant="primary" size="sm" onClick={addSelected}>
              Add to Cart
            </Button>
          )}
          <Button size="sm" onClick={() => { cart.setSelection([]) }}>
            Clear Selection
          </Button>
        </div>
      ) : null}
      <ComboBuilder
        open={combo !== null}
        onClose={() => {
          setCombo(null)
        }}
        products={combo ?? []}
        remaining={(product) => remainingQuantity(product, cart.lines, rules)}
        onSubmit={(request) => {
          cart.addCombo(request)
        }}
      />
    </>
  )
}
