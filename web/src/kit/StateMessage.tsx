import type { ReactNode } from 'react'
import { CircleAlert, Inbox } from 'lucide-react'

// What a section shows instead of its content: nothing to show, or a failure with its retry.
// The two look different on purpose: "nothing pending" must never read like "service failing".
export function StateMessage({ kind, title, children, action }: { kind: 'empty' | 'failed'; title: ReactNode; children?: ReactNode; action?: ReactNode }) {
  const Icon = kind === 'failed' ? CircleAlert : Inbox
  return (
    <div className={`kit-state kit-state--${kind}`} role={kind === 'failed' ? 'alert' : undefined}>
      <Icon className="kit-state__icon" aria-hidden="true" size={28} />
      <p className="kit-state__title">{title}</p>
      {children}
      {action}
    </div>
  )
}
