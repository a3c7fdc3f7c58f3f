import * as Dialog from '@radix-ui/react-dialog'
import { useLayoutEffect, useRef, type ReactNode, type RefObject } from 'react'
import { SearchBar as KitSearchBar } from '../SearchBar.tsx'
import { Checkbox } from '../Checkbox.tsx'

// The offset of sticky table heads: the header's height plus the page's own top bar.
const HeadOffsetPx = 35

export function DataPageRoot({ children, className }: { children: ReactNode; className?: string }) {
  return <div className={['dp-page', className ?? ''].join(' ').trim()}>{children}</div>
}

export function StickyHeader({ children }: { children: ReactNode }) {
  const ref = useRef<HTMLDivElement>(null)
  useLayoutEffect(() => {
    const header = ref.current
    const page = header?.closest<HTMLElement>('.dp-page')
    if (!header || !page) return
    const update = () => {
      page.style.setProperty('--dp-thead-top', `${String(HeadOffsetPx + header.offsetHeight)}px`)
    }
    update()
    if (typeof ResizeObserver === 'undefined') return
    const observer = new ResizeObserver(update)
    observer.observe(header)
    return () => {
      observer.disconnect()
    }
  }, [])
  return (
    <div ref={ref} className="dp-sticky">
      {children}
    </div>
  )
}

export function Title({ title, actions }: { title: ReactNode; actions?: ReactNode }) {
  return (
    <div className="dp-title">
      <h1>{title}</h1>
      {actions && <div className="dp-actions">{actions}</div>}
    </div>
  )
}

interface SearchBarProps {
  value: string
  onChange: (value: string) => void
  placeholder?: string
  inputRef?: RefObject<HTMLInputElement>
  filterActive?: boolean
  hasActiveFilters?: boolean
  onFilterToggle?: () => void
  sortButton?: ReactNode
}

// The kit's search bar with the page's sort control and filter toggle at its end.
export function SearchBar({ value, onChange, placeholder = 'Search...', inputRef, filterActive, hasActiveFilters, onFilterToggle, sortButton }: SearchBarProps) {
  return (
    <div className="dp-search">
      <KitSearchBar
        value={value}
        onChange={onChange}
        placeholder={placeholder}
        inputRef={inputRef}
        trailing={
          <>
            {sortButton}
            {onFilterToggle && (
              <button
                type="button"
                className={['dp-filter-toggle', filterActive ? 'open' : '', hasActiveFilters ? 'marked' : ''].join(' ').trim()}
                aria-label="Toggle filters"
                aria-pressed={filterActive}
                onClick={onFilterToggle}
              >
                Filters{hasActiveFilters ? ' •' : ''}
              </button>
            )}
          </>
        }
      />
    </div>
  )
}

interface FilterFrameProps {
  isOpen: boolean
  onClose: () => void
  title?: string
  hasActiveFilters?: boolean
  onClearFilters?: () => void
  onApply?: () => void
  children: ReactNode
}

function FilterFrame({ variant, isOpen, onClose, title = 'Filters', hasActiveFilters, onClearFilters, onApply, children }: FilterFrameProps & { variant: 'drawer' | 'modal' }) {
  return (
    <Dialog.Root open={isOpen} onOpenChange={(open) => { if (!open) onClose() }}>
      <Dialog.Portal>
        <Dialog.Overlay className="dp-overlay" />
        <Dialog.Content className={variant === 'drawer' ? 'dp-drawer' : 'dp-modal'} aria-describedby={undefined}>
          <div className="dp-frame-head">
            <Dialog.Title>{title}</Dialog.Title>
            <Dialog.Close className="dp-icon-button" aria-label="Close filters">
              ×
            </Dialog.Close>
          </div>
          <div className="dp-filter-grid">{children}</div>
          <div className="dp-frame-foot">
            {hasActiveFilters && onClearFilters && (
              <button type="button" className="kit-button" onClick={onClearFilters}>
                Clear Filters
              </button>
            )}
            {onApply && (
              <button type="button" className="kit-button kit-button--primary" onClick={onApply}>
                Apply
              </button>
            )}
          </div>
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  )
}

export const FilterDrawer = (props: FilterFrameProps) => <FilterFrame variant="drawer" {...props} />
export const FilterModal = (props: FilterFrameProps) => <FilterFrame variant="modal" {...props} />

export function FilterGroup({ label, children, span2 }: { label: string; children: ReactNode; span2?: boolean }) {
  return (
    <label className={['dp-filter-group', span2 ? 'span2' : ''].join(' ').trim()}>
      <span>{label}</span>
      {children}
    </label>
  )
}

// A filter of several values to tick: a fieldset, since a label holding
// several boxes would toggle the first of them when its title is clicked.
export function FilterChoices({ label, options, chosen, onToggle }: { label: ReactNode; options: readonly { id: number; name: string }[]; chosen: readonly number[]; onToggle: (id: number) => void }) {
  return (
    <fieldset className="dp-filter-group dp-filter-set">
      <legend>{label}</legend>
      <div className="dp-choices">
        {options.map((option) => (
          <Checkbox key={option.id} label={<bdi>{option.name}</bdi>} checked={chosen.includes(option.id)} onChange={() => { onToggle(option.id) }} />
        ))}
      </div>
    </fieldset>
  )
}

export function ScrollSentinel({ sentinelRef, hasMore }: { sentinelRef: RefObject<HTMLDivElement>; hasMore: boolean }) {
  return (
    <div ref={sentinelRef} className="dp-sentinel" aria-hidden={!hasMore}>
      {hasMore && <span>Loading more...</span>}
    </div>
  )
}

export function TableFooter({ children }: { children: ReactNode }) {
  return <div className="dp-footer">{children}</div>
}

