import type { ReactNode } from 'react'

// A table that scrolls sideways inside its box rather than widening the screen.
// `className` is for a screen's own cell rules (its number columns, its fields);
// a `<caption>` as the first child titles and names it.
export function Table({ children, label, className }: { children: ReactNode; label?: string; className?: string }) {
  return (
    <div className="kit-table-wrap">
      <table className={className === undefined ? 'kit-table' : `kit-table ${className}`} aria-label={label}>
        {children}
      </table>
    </div>
  )
}

// The head of a table whose columns are plain titles.
export function TableHead({ titles }: { titles: readonly string[] }) {
  return (
    <thead>
      <tr>
        {titles.map((title) => (
          <th key={title} scope="col">
            {title}
          </th>
        ))}
      </tr>
    </thead>
  )
}
