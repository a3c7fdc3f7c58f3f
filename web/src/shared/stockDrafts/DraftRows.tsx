import type { ReactNode } from 'react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import type { ButtonVariant } from '../../kit/buttonClassName.ts'
import './stockDrafts.css'

export interface DraftAction {
  label: string
  onClick: () => void
  variant?: ButtonVariant
}

export interface DraftEntry {
  key: string
  title: ReactNode
  detail: ReactNode
  actions: readonly DraftAction[]
}

// The drafts shown on top of a list: each marked "Draft", with its ways on.
export function DraftRows({ label, drafts }: { label: string; drafts: readonly DraftEntry[] }) {
  if (drafts.length === 0) return null
  return (
    <ul className="stock-drafts" aria-label={label}>
      {drafts.map((draft) => (
        <li key={draft.key} className="stock-drafts__row">
          <Badge tone="warning">Draft</Badge>
          <div className="stock-drafts__text">
            <strong>{draft.title}</strong>
            <span className="muted">{draft.detail}</span>
          </div>
          <div className="stock-drafts__actions">
            {draft.actions.map((action) => (
              <Button key={action.label} size="sm" variant={action.variant ?? 'secondary'} onClick={action.onClick}>
                {action.label}
              </Button>
            ))}
          </div>
        </li>
      ))}
    </ul>
  )
}
