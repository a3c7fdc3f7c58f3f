import type { ReactNode } from 'react'
import * as RadixTabs from '@radix-ui/react-tabs'

export interface TabItem<T extends string> {
  value: T
  label: ReactNode
  count?: number
}

interface TabsProps<T extends string> {
  value: T
  onChange: (value: T) => void
  label: string
  items: readonly TabItem<T>[]
  // One panel per item: `TabPanel` with the same value.
  children: ReactNode
}

// Tabs with the selected one marked; arrow keys move through them cyclically, Home and End jump.
export function Tabs<T extends string>({ value, onChange, label, items, children }: TabsProps<T>) {
  return (
    <RadixTabs.Root
      className="kit-tabs"
      value={value}
      onValueChange={(next) => {
        onChange(next as T)
      }}
    >
      <RadixTabs.List className="kit-tabs__list" aria-label={label} loop>
        {items.map((item) => (
          <RadixTabs.Trigger key={item.value} value={item.value} className="kit-tabs__tab">
            {item.label}
            {item.count !== undefined && <span className="kit-tabs__count">{item.count}</span>}
          </RadixTabs.Trigger>
        ))}
      </RadixTabs.List>
      {children}
    </RadixTabs.Root>
  )
}

export function TabPanel({ value, children }: { value: string; children: ReactNode }) {
  return (
    <RadixTabs.Content value={value} className="kit-tabs__panel">
      {children}
    </RadixTabs.Content>
  )
}
