import { useState, type ReactNode } from 'react'
import { CartDrawer, FloatingCartButton } from '../panels/index.ts'
import { useNarrowLayout } from './useNarrowLayout.ts'

// Where the cart sits: beside the catalogue, or on a narrow screen in a drawer
// opened from a floating button. A checkout started from the drawer closes it.
export function CartPlace({ itemCount, children }: { itemCount: number; children: (closeDrawer: () => void) => ReactNode }) {
  const narrow = useNarrowLayout()
  const [open, setOpen] = useState(false)
  const close = (): void => {
    setOpen(false)
  }
  if (!narrow) {
    return (
      <aside className="terminal__cart" aria-label="Cart">
        {children(close)}
      </aside>
    )
  }
  return (
    <>
      <FloatingCartButton
        itemCount={itemCount}
        onClick={() => {
          setOpen(true)
        }}
      />
      <CartDrawer open={open} onClose={close}>
        {children(close)}
      </CartDrawer>
    </>
  )
}
