// The recurring pay components of an enrolled member as typed: each chosen
// one is an earning or a deduction of at least 0.01, sent on its own side
// with 0 on the other.

export interface PayComponent {
  premiumId: number
  credit: number
  debit: number
}

export interface PayComponentDraft {
  premiumId: number
  chosen: boolean
  side: 'credit' | 'debit'
  amount: string
}

export const PayComponentText = 'Enter an amount of at least 0.01 for each chosen pay component.'

const amountOf = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : Number(value) || 0)

// A member's components as saved, read loosely: one draft per premium the catalogue or the member holds.
export function payComponentDrafts(premiumIds: readonly number[], saved: readonly unknown[]): PayComponentDraft[] {
  const held = new Map<number, { credit: number; debit: number }>()
  for (const entry of saved) {
    if (typeof entry !== 'object' || entry === null) continue
    const row = entry as Record<string, unknown>
    held.set(Number(row.premiumId ?? row.PremiumId), { credit: amountOf(row.credit ?? row.Credit), debit: amountOf(row.debit ?? row.Debit) })
  }
  const ids = [...new Set([...premiumIds, ...held.keys()])].filter((id) => Number.isInteger(id) && id > 0)
  return ids.map((premiumId) => {
    const saved = held.get(premiumId)
    if (!saved) return { premiumId, chosen: false, side: 'credit', amount: '' }
    const side = saved.debit > 0 ? 'debit' : 'credit'
    return { premiumId, chosen: true, side, amount: String(side === 'debit' ? saved.debit : saved.credit) }
  })
}

// The chosen components as the service takes them, or null when one lacks its amount.
export function payComponentsOf(drafts: readonly PayComponentDraft[]): PayComponent[] | null {
  const chosen = drafts.filter((draft) => draft.chosen)
  const components = chosen.map((draft) => {
    const amount = draft.amount.trim() === '' ? Number.NaN : Number(draft.amount)
    return { premiumId: draft.premiumId, amount, side: draft.side }
  })
  if (components.some((component) => !(component.amount >= 0.01) || !Number.isFinite(component.amount))) return null
  return components.map(({ premiumId, amount, side }) => ({ premiumId, credit: side === 'credit' ? amount : 0, debit: side === 'debit' ? amount : 0 }))
}
