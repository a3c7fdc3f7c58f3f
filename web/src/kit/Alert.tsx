import type { ReactNode } from 'react'
import { CircleAlert, CircleCheck, Info, TriangleAlert } from 'lucide-react'
import type { Tone } from './Badge.tsx'

const Icons = { danger: CircleAlert, warning: TriangleAlert, success: CircleCheck, info: Info, neutral: Info, brand: Info } as const

// A message box. Failures and warnings are announced at once; other tones politely.
export function Alert({ tone = 'danger', title, children, action }: { tone?: Tone; title?: ReactNode; children?: ReactNode; action?: ReactNode }) {
  const Icon = Icons[tone]
  return (
    <div className={`kit-alert kit-alert--${tone}`} role={tone === 'danger' || tone === 'warning' ? 'alert' : 'status'}>
      <Icon className="kit-alert__icon" aria-hidden="true" size={18} />
      <div className="kit-alert__body">
        {title !== undefined && <strong className="kit-alert__title">{title}</strong>}
        {children}
      </div>
      {action}
    </div>
  )
}
