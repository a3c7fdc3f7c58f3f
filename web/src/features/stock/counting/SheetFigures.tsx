import type { ReactNode } from 'react'

// A sheet cell's figures, each under its own name.
export function SheetFigures({ figures }: { figures: readonly (readonly [string, ReactNode])[] }) {
  return (
    <dl className="count-figures">
      {figures.map(([label, value]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  )
}
