// The product scopes a count may cover, with the plural names its prompts use.
export const Scopes: readonly { mode: number; name: string; plural: string | null }[] = [
  { mode: 0, name: 'All Products', plural: null },
  { mode: 1, name: 'By Department', plural: 'Departments' },
  { mode: 2, name: 'By Category', plural: 'Categories' },
  { mode: 3, name: 'By Manufacturer', plural: 'Manufacturers' },
  { mode: 4, name: 'Selected Products', plural: null },
  { mode: 5, name: 'Purchase Invoice', plural: 'Purchase invoices' },
  { mode: 6, name: 'Purchase Order', plural: 'Purchase orders' },
  { mode: 7, name: 'Outlet Transfer', plural: 'Outlet transfers' },
  { mode: 8, name: 'Store Transfer', plural: 'Store transfers' },
  { mode: 9, name: 'Lay Away Items', plural: 'Lay aways' },
  { mode: 10, name: 'Stock Activity', plural: null },
]

export const scopeName = (mode: number): string => Scopes.find((scope) => scope.mode === mode)?.name ?? `Scope ${String(mode)}`

export interface SessionDraft {
  description: string
  storeId: string
  mode: number
  items: readonly string[]
  from: string
  to: string
}

// The session to create, or the first thing missing, in the page's words.
export function sessionOf(draft: SessionDraft): { storeId: number; description: string; locationId: null; selectionMode: number; selections: string | null } | { problem: string } {
  const description = draft.description.trim()
  if (description === '') return { problem: 'Enter a description for this session.' }
  if (draft.storeId === '') return { problem: 'Select a store.' }
  if (draft.mode === 4) return { problem: 'Individual product selection is not available yet. Choose another product scope.' }
  const plural = Scopes.find((scope) => scope.mode === draft.mode)?.plural ?? null
  if (plural !== null && draft.items.length === 0) return { problem: `Select at least one ${plural.toLowerCase()}.` }
  if (draft.mode === 10 && (draft.from === '' || draft.to === '')) return { problem: 'Select a complete date range.' }
  const selections = draft.mode === 0 ? null : draft.mode === 10 ? `${draft.from}:${draft.to}` : draft.items.join(',')
  return { storeId: Number(draft.storeId), description: description.slice(0, 200), locationId: null, selectionMode: draft.mode, selections }
}

// What a saved session covers, read from its `selections`: every product,
// the chosen items of its scope by universal id, or the days of its stock activity.
export type SavedSelection = { kind: 'all' } | { kind: 'items'; ids: readonly string[] } | { kind: 'range'; from: string; to: string } | { kind: 'unreadable' }

// The range's two ends are days (or moments) joined by ":"; a moment holds
// colons of its own, so the join is the colon before the second date.
const Range = /^\s*(\d{4}-\d{2}-\d{2}[^]*?)\s*:\s*(\d{4}-\d{2}-\d{2}[^]*?)\s*$/

export function savedSelection(mode: number, selections: string | null): SavedSelection {
  if (mode === 0) return { kind: 'all' }
  const saved = (selections ?? '').trim()
  if (mode === 10) {
    const range = Range.exec(saved)
    return range ? { kind: 'range', from: range[1], to: range[2] } : { kind: 'unreadable' }
  }
  const ids = saved.split(',').map((id) => id.trim()).filter((id) => id !== '')
  return ids.length === 0 ? { kind: 'unreadable' } : { kind: 'items', ids }
}
