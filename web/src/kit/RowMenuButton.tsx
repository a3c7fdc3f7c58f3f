import { forwardRef, useState, type ButtonHTMLAttributes, type KeyboardEvent, type ReactElement, type ReactNode } from 'react'
import { buttonClassName } from './buttonClassName.ts'

interface RowMenuButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  label: string
}

// A row's "⋮" menu button: one plain element, no icon component.
export const RowMenuButton = forwardRef<HTMLButtonElement, RowMenuButtonProps>(function RowMenuButton({ label, className = '', ...rest }, ref) {
  return (
    <button ref={ref} type="button" aria-label={label} title={label} aria-haspopup="menu" {...rest} className={`${buttonClassName('ghost', 'sm')} kit-button--icon ${className}`.trim()}>
      <span aria-hidden="true">⋮</span>
    </button>
  )
})

const OpeningKeys = new Set(['Enter', ' ', 'ArrowDown'])

// A list row's menu costs this one button until it is pressed: the menu, and
// whatever its choices open, are made then for the pressed row alone, already
// open (`children` gets the trigger to hand the menu).
export function DeferredRowMenu({ label, children }: { label: string; children: (trigger: ReactElement) => ReactNode }) {
  const [pressed, setPressed] = useState(false)
  if (pressed) return children(<RowMenuButton label={label} />)
  const onKeyDown = (event: KeyboardEvent) => {
    if (!OpeningKeys.has(event.key)) return
    event.preventDefault()
    setPressed(true)
  }
  return <RowMenuButton label={label} onClick={() => { setPressed(true) }} onKeyDown={onKeyDown} />
}
