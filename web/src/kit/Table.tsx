import type { ReactNode } from 'react'

// A table that scrolls sideways inside its box rather than widening the screen.
export function Table({ children, label }: { children: ReactNode; label?: string }) {
  return (
    <div className="kit-table-wrap">
      <table className="kit-table" aria-label={label}>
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
