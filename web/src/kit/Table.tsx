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
