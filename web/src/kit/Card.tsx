import type { ReactNode } from 'react'

interface CardProps {
  title?: ReactNode
  // Heading level of the title within the screen.
  level?: 2 | 3
  actions?: ReactNode
  children?: ReactNode
  className?: string
  label?: string
  as?: 'section' | 'article' | 'div'
}

export function Card({ title, level = 2, actions, children, className = '', label, as: Box = 'section' }: CardProps) {
  const Heading = level === 2 ? 'h2' : 'h3'
  return (
    <Box className={`kit-card ${className}`} aria-label={label}>
      {(title !== undefined || actions !== undefined) && (
        <header className="kit-card__header">
          {title !== undefined && <Heading className="kit-card__title">{title}</Heading>}
          {actions !== undefined && <div className="kit-card__actions">{actions}</div>}
        </header>
      )}
      {children}
    </Box>
  )
}
