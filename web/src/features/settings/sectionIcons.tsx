import { BedDouble, CreditCard, Gift, Package, Receipt, Settings2, ShieldCheck, ShoppingCart, Wallet, type LucideIcon } from 'lucide-react'

const Icons: Readonly<Record<string, LucideIcon>> = {
  Sales: ShoppingCart,
  Inventory: Package,
  Payments: CreditCard,
  Authorization: ShieldCheck,
  Receipt,
  Loyalty: Gift,
  Payroll: Wallet,
  Hotel: BedDouble,
}

export function CatalogueSectionIcon({ name }: { name: string }) {
  const Icon = Icons[name] ?? Settings2
  return <Icon size={16} aria-hidden="true" />
}
