import type { ReactNode } from 'react'
import * as Dialog from '@radix-ui/react-dialog'
import { ShoppingCart, X } from 'lucide-react'
import { IconButton } from '../../../kit/Button.tsx'

// On narrow screens the cart lives in a drawer opened from a floating button.

export function FloatingCartButton({ itemCount, onClick }: { itemCount: number; onClick: () => void }) {
  return (
    <button type="button" className="pos-fab" onClick={onClick} aria-label={`View Cart (${String(itemCount)})`}>
      <ShoppingCart aria-hidden="true" size={22} />
      <span>View Cart</span>
      <span className="pos-fab__count">{itemCount}</span>
    </button>
  )
}

export function CartDrawer({ open, onClose, children }: { open: boolean; onClose: () => void; children: ReactNode }) {
  return (
    <Dialog.Root open={open} onOpenChange={(next) => { if (!next) onClose() }}>
      <Dialog.Portal>
        <Dialog.Overlay className="pos-drawer-backdrop" />
        <Dialog.Content className="pos-drawer" aria-describedby={undefined}>
          <div className="pos-drawer__header">
            <Dialog.Title className="pos-drawer__title">Shopping Cart</Dialog.Title>
            <Dialog.Close asChild>
              <IconButton label="Close Cart" icon={<X aria-hidden="true" size={18} />} />
            </Dialog.Close>
          </div>
          {children}
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  )
}
