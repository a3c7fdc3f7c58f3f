import { useId, useMemo, useRef, useState, type KeyboardEvent, type ReactNode } from 'react'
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

const Moves: Readonly<Partial<Record<string, (index: number, last: number) => number>>> = {
  ArrowDown: (index, last) => Math.min(index + 1, last),
  ArrowUp: (index) => Math.max(index - 1, 0),
  Home: () => 0,
  End: (_, last) => last,
}

// A search box over a list of records; a click, Enter or Space on one picks it.
// The options themselves take focus (one tab stop, arrow keys between them),
// so nothing interactive sits inside an option.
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
  const [active, setActive] = useState<string | number | null>(null)
  const list = useRef<HTMLUListElement>(null)
  const listId = useId()
  const shown = useMemo(() => {
    const needle = search.trim().toLowerCase()
    const matches = needle === '' ? records : records.filter((record) => `${labelOf(record)} ${searchTextOf?.(record) ?? ''}`.toLowerCase().includes(needle))
    return matches.slice(0, limit)
  }, [records, search, labelOf, searchTextOf, limit])
  const keys = shown.map(keyOf)
  // The tab stop: the option last moved to, else the selected one, else the first.
  const stop = [active, selected].find((key) => key !== null && keys.includes(key)) ?? keys[0]
  const focusAt = (index: number) => {
    setActive(keys[index] ?? null)
    list.current?.querySelectorAll<HTMLElement>('[role="option"]')[index]?.focus()
  }
  const onKey = (event: KeyboardEvent<HTMLLIElement>, index: number, record: T) => {
    const move = Moves[event.key]
    if (move) {
      event.preventDefault()
      focusAt(move(index, shown.length - 1))
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault()
      onPick(record)
    }
  }
  return (
    <div className="kit-picker">
      {searchable && <SearchBar value={search} onChange={setSearch} placeholder={placeholder} size="small" />}
      {shown.length === 0 ? (
        <p className="kit-picker__empty" role="status">
          {emptyText}
        </p>
      ) : (
        <ul ref={list} id={listId} className="kit-picker__list" role="listbox" aria-label={label}>
          {shown.map((record, index) => {
            const key = keyOf(record)
            const isSelected = key === selected
            return (
              <li
                key={key}
                role="option"
                aria-selected={isSelected}
                tabIndex={key === stop ? 0 : -1}
                className={`kit-picker__option ${isSelected ? 'kit-picker__option--selected' : ''}`}
                onClick={() => {
                  setActive(key)
                  onPick(record)
                }}
                onKeyDown={(event) => { onKey(event, index, record) }}
              >
                <span className="kit-picker__label"><bdi>{labelOf(record)}</bdi></span>
                {detailOf ? <span className="kit-picker__detail"><bdi>{detailOf(record)}</bdi></span> : null}
                {isSelected ? <Check aria-hidden="true" size={16} className="kit-picker__check" /> : null}
              </li>
            )
          })}
        </ul>
      )}
    </div>
  )
}
