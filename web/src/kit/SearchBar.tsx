import type { ReactNode, Ref } from 'react'
import { Search, X } from 'lucide-react'

export interface SearchBarProps {
  value: string
  onChange: (value: string) => void
  onClear?: () => void
  placeholder?: string
  size?: 'small' | 'medium' | 'large'
  variant?: 'input' | 'display'
  inputRef?: Ref<HTMLInputElement>
  // Controls shown at the end of the bar (a filter toggle).
  trailing?: ReactNode
  // Enter in the field (a scanner ends its code with it).
  onEnter?: () => void
}

export function SearchBar({ value, onChange, onClear, placeholder = 'Search...', size = 'medium', variant = 'input', inputRef, trailing, onEnter }: SearchBarProps) {
  const clear = (): void => {
    onChange('')
    onClear?.()
  }
  return (
    <div className={`kit-search kit-search--${size}`}>
      <Search className="kit-search__icon" aria-hidden="true" size={16} />
      {variant === 'display' ? (
        <span className="kit-search__query">{value === '' ? placeholder : value}</span>
      ) : (
        <input
          ref={inputRef}
          type="search"
          className="kit-search__input"
          value={value}
          placeholder={placeholder}
          aria-label={placeholder}
          onChange={(event) => {
            onChange(event.target.value)
          }}
          onKeyDown={
            onEnter
              ? (event) => {
                  if (event.key !== 'Enter' || event.nativeEvent.isComposing) return
                  event.preventDefault()
                  onEnter()
                }
              : undefined
          }
        />
      )}
      {value !== '' && (
        <button type="button" className="kit-button kit-button--ghost kit-button--sm kit-button--icon" aria-label="Clear search" title="Clear search" onClick={clear}>
          <X aria-hidden="true" size={14} />
        </button>
      )}
      {trailing}
    </div>
  )
}
