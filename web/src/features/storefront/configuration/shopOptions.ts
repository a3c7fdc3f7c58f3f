import type { AvailableFilter } from './configurationService.ts'

export interface MenuFilter {
  id: string
  label: string
  enabled: boolean
}

export interface SortOption {
  id: string
  label: string
  checked: boolean
  isDefault: boolean
}

export const DefaultSortOptions: readonly SortOption[] = [
  { id: 'random', label: 'Random', checked: true, isDefault: false },
  { id: 'popular', label: 'Most Popular', checked: true, isDefault: false },
  { id: 'newest', label: 'Newest', checked: true, isDefault: true },
  { id: 'oldest', label: 'Oldest', checked: false, isDefault: false },
  { id: 'price-asc', label: 'Price Low–High', checked: true, isDefault: false },
  { id: 'price-desc', label: 'Price High–Low', checked: true, isDefault: false },
  { id: 'name-asc', label: 'Name A–Z', checked: false, isDefault: false },
  { id: 'name-desc', label: 'Name Z–A', checked: false, isDefault: false },
  { id: 'rating', label: 'Highest Rated', checked: true, isDefault: false },
]

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value)

// Saved JSON text as a list of records; anything unreadable is no list.
function savedList(json: string | null): Record<string, unknown>[] | null {
  if (json === null || json.trim() === '') return null
  try {
    const value: unknown = JSON.parse(json)
    return Array.isArray(value) && value.every(isObject) ? value : null
  } catch {
    return null
  }
}

// The available filters in their saved order; those never saved follow, enabled.
export function menuFiltersOf(json: string | null, available: readonly AvailableFilter[]): MenuFilter[] {
  const saved = savedList(json) ?? []
  const position = new Map(saved.map((entry, index) => [String(entry.id), { index, enabled: entry.enabled !== false }]))
  const at = (filter: AvailableFilter) => position.get(filter.id)?.index ?? Number.MAX_SAFE_INTEGER
  return [...available]
    .sort((a, b) => at(a) - at(b))
    .map((filter) => ({ id: filter.id, label: filter.name, enabled: position.get(filter.id)?.enabled ?? true }))
}

export function sortOptionsOf(json: string | null): SortOption[] {
  const saved = savedList(json)
  if (saved === null) return DefaultSortOptions.map((option) => ({ ...option }))
  return saved.map((entry) => ({ id: String(entry.id), label: typeof entry.label === 'string' ? entry.label : String(entry.id), checked: entry.checked === true, isDefault: entry.checked === true && entry.isDefault === true }))
}

// Unticking an option also takes away its default mark.
export const withTicked = (options: readonly SortOption[], id: string, checked: boolean): SortOption[] =>
  options.map((option) => (option.id === id ? { ...option, checked, isDefault: checked && option.isDefault } : option))

export const withDefault = (options: readonly SortOption[], id: string): SortOption[] =>
  options.map((option) => ({ ...option, isDefault: option.id === id && option.checked }))

export function moved<T>(list: readonly T[], from: number, to: number): T[] {
  if (to < 0 || to >= list.length || from === to) return [...list]
  const next = [...list]
  const [item] = next.splice(from, 1)
  next.splice(to, 0, item)
  return next
}
