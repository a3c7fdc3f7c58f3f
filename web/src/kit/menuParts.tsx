// The drop-down menu's parts over Radix, loaded apart from the start-up script
// (see Menu.tsx).
import type { ReactNode } from 'react'
import * as DropdownMenu from '@radix-ui/react-dropdown-menu'

export interface MenuProps {
  // The button that opens the menu.
  trigger: ReactNode
  children: ReactNode
  side?: 'top' | 'bottom' | 'right'
  align?: 'start' | 'end'
  // Open as it is made (a menu made only once its button was pressed).
  defaultOpen?: boolean
}

// A drop-down menu: opened from its button, moved through with the arrow keys,
// closed by Escape, a choice or a click outside it.
export function Menu({ trigger, children, side = 'bottom', align = 'end', defaultOpen = false }: MenuProps) {
  return (
    <DropdownMenu.Root modal={false} defaultOpen={defaultOpen}>
      <DropdownMenu.Trigger asChild>{trigger}</DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content className="kit-menu" side={side} align={align} sideOffset={6} collisionPadding={8}>
          {children}
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  )
}

export interface MenuItemProps {
  children: ReactNode
  onSelect?: () => void
  icon?: ReactNode
  title?: string
  // The item is its single child (a link) rather than a button of its own.
  asChild?: boolean
  // Choosing the item leaves the menu open (a control pressed several times in a row).
  keepOpen?: boolean
  // Shown but not choosable (the user may not use it); `title` says why.
  disabled?: boolean
}

export function MenuItem({ children, onSelect, icon, title, asChild = false, keepOpen = false, disabled = false }: MenuItemProps) {
  return (
    <DropdownMenu.Item
      className="kit-menu__item"
      title={title}
      disabled={disabled}
      asChild={asChild}
      onSelect={(event) => {
        if (keepOpen) event.preventDefault()
        onSelect?.()
      }}
    >
      {asChild ? (
        children
      ) : (
        <span className="kit-menu__item-inner">
          {icon}
          {children}
        </span>
      )}
    </DropdownMenu.Item>
  )
}

export function MenuGroup({ label, children }: { label: string; children: ReactNode }) {
  return (
    <DropdownMenu.Group className="kit-menu__group" aria-label={label}>
      {children}
    </DropdownMenu.Group>
  )
}

export function MenuSeparator() {
  return <DropdownMenu.Separator className="kit-menu__separator" />
}
