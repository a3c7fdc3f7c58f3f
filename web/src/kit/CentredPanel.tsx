import type { ReactNode } from 'react'

// A screen of its own with one card in its middle: the set-up steps, errors and the download page.
export function CentredPanel({ children, wide = false, label }: { children: ReactNode; wide?: boolean; label?: string }) {
  return (
    <main className="kit-centred" aria-label={label}>
      <div className={`kit-centred__card ${wide ? 'kit-centred__card--wide' : ''}`}>{children}</div>
    </main>
  )
}
