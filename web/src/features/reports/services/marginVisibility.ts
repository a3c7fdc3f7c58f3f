export const SalesMarginRole = 162
export const MarginMembers = ['cost', 'profit', 'price', 'gross', 'totalCost', 'markup'] as const
const MarginColumns = new Set(['cost', 'gross', 'profit', 'markup', 'totalCost'])

export const canViewSalesMargin = (hasRole: (role: number) => boolean, isAdmin: boolean): boolean => isAdmin || hasRole(SalesMarginRole)

// Columns and cards of margins are left out for users who may not see them.
export function marginFiltered<Item extends { key: string }>(items: readonly Item[], canView: boolean): Item[] {
  return canView ? [...items] : items.filter((item) => !MarginColumns.has(item.key))
}

// The members of margins removed at every depth.
export function withoutMargins(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(withoutMargins)
  if (value === null || typeof value !== 'object' || value instanceof Date) return value
  return Object.fromEntries(
    Object.entries(value)
      .filter(([key]) => !(MarginMembers as readonly string[]).includes(key))
      .map(([key, member]) => [key, withoutMargins(member)]),
  )
}
