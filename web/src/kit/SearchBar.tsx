export interface SearchBarProps {
  value: string
  onChange: (value: string) => void
  onClear?: () => void
  placeholder?: string
  size?: 'small' | 'medium' | 'large'
  variant?: 'input' | 'display'
}

export function SearchBar({ value, onChange, onClear, placeholder = 'Search...', size = 'medium', variant = 'input' }: SearchBarProps) {
  const clear = (): void => {
    onChange('')
    onClear?.()
  }
  return (
    <div className={`search-bar search-bar-${size}`}>
      {variant === 'display' ? (
        <span className="search-bar-query">{value === '' ? placeholder : value}</span>
      ) : (
        <input
          type="search"
          value={value}
          placeholder={placeholder}
          onChange={(event) => {
            onChange(event.target.value)
          }}
        />
      )}
      {value !== '' && (
        <button type="button" aria-label="Clear search" onClick={clear}>
          ×
        </button>
      )}
    </div>
  )
}
