import type { ReactNode } from 'react'

// A screen's title with its icon, its line below and the screen's own tools beside it.
export function PageHeader({ icon, title, subtitle, tools }: { icon?: ReactNode; title: ReactNode; subtitle?: ReactNode; tools?: ReactNode }) {
  return (
    <header className="page-header">
      <div className="page-header__title">
        {icon !== undefined && (
          <span className="page-header__icon" aria-hidden="true">
            {icon}
          </span>
        )}
        <div>
          <h1>{title}</h1>
          {subtitle !== undefined && <div className="muted">{subtitle}</div>}
        </div>
      </div>
      {tools !== undefined && <div className="page-header__tools">{tools}</div>}
    </header>
  )
}
