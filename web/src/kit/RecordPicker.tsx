import { useId, useMemo, useState, type ReactNode } from 'react'
import { Check } from 'lucide-react'
import { SearchBar } from './SearchBar.tsx'

export interface RecordPickerProps<T> {
  records: readonly T[]
  keyOf: (record: T) => string | number
  labelOf: (record: T) => string
  // A second line under the label (a code, a unit).
  detailOf?: (record: T) => ReactNode
  // The texts searched besides the label.
  searchTextOf?: (record: T) => string
  selected?: string | number | null
  onPick: (record: T) => void
  placeholder?: string
  emptyText?: string
  // Only the first matches are listed; a long catalogue stays quick.
  limit?: number
  label: string
  // Off where the caller searches itself (on the server).
  searchable?: boolean
}

// A search box over a list of records; a click or Enter on one picks it.
export function RecordPicker<T>({
  records,
  keyOf,
  labelOf,
  detailOf,
  searchTextOf,
  selected = null,
  onPick,
  placeholder = 'Search...',
  emptyText = 'No results',
  limit = 100,
  label,
  searchable = true,
}: RecordPickerProps<T>) {
  const [search, setSearch] = useState('')
  const listId = useId()
  const shown = useMemo(() => {
    const needle = search.trim().toLowerCase()
    const matches = needle === '' ? records : records.filter((record) => `${labelOf(record)} ${searchTextOf?.(record) ?? ''}`.toLowerCase().includes(needle))
    return matches.slice(0, limit)
  }, [records, search, labelOf, searchTextOf, limit])
  return (
    <div className="kit-picker">
      {searchable && <SearchBar value={search} onChange={setSearch} placeholder={placeholder} size="small" />}
      <ul id={listId} className="kit-picker__list" role="listbox" aria-label={label}>
        {shown.length === 0 ? (
          <li className="kit-picker__empty">{emptyText}</li>
        ) : (
          shown.map((record) => {
            const key = keyOf(record)
            const isSelected = key === selected
            return (
              <li key={key} role="option" aria-selected={isSelected}>
                <button
                  type="button"
                  className={`kit-picker__option ${isSelected ? 'kit-picker__option--selected' : ''}`}
                  onClick={() => {
                    onPick(record)
                  }}
                >
                  <span className="kit-picker__label">{labelOf(record)}</span>
                  {detailOf ? <span className="kit-picker__detail">{detailOf(record)}</span> : null}
                  {isSelected ? <Check aria-hidden="true" size={16} className="kit-picker__check" /> : null}
                </button>
              </li>
            )
          })
        )}
      </ul>
    </div>
  )
}
