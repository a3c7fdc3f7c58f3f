import { forwardRef, type ButtonHTMLAttributes, type ReactNode } from 'react'
import { LoaderCircle } from 'lucide-react'

import { buttonClassName, type ButtonSize, type ButtonVariant } from './buttonClassName.ts'

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant
  size?: ButtonSize
  // Busy: disabled, with a spinner and the busy text in place of the content.
  busy?: boolean
  busyText?: ReactNode
  icon?: ReactNode
  // A choice among several: shown as selected and announced as pressed.
  selected?: boolean
}

export const Button = forwardRef<HTMLButtonElement, ButtonProps>(function Button(
  { variant = 'secondary', size = 'md', busy = false, busyText, icon, selected, disabled, className = '', children, ...rest },
  ref,
) {
  const classes = `${buttonClassName(variant, size)} ${className}`.trim()
  return (
    <button
      ref={ref}
      type="button"
      {...rest}
      className={classes}
      disabled={disabled === true || busy}
      aria-busy={busy || undefined}
      aria-pressed={selected}
    >
      {busy ? <LoaderCircle className="kit-spin" aria-hidden="true" size={16} /> : icon}
      {busy ? (busyText ?? children) : children}
    </button>
  )
})

export interface IconButtonProps extends Omit<ButtonProps, 'children' | 'icon'> {
  label: string
  icon: ReactNode
}

// A button shown as its icon alone; the label names it for assistive technology and as its tooltip.
export const IconButton = forwardRef<HTMLButtonElement, IconButtonProps>(function IconButton(
  { label, icon, variant = 'ghost', className = '', title, ...rest },
  ref,
) {
  return <Button ref={ref} variant={variant} aria-label={label} title={title ?? label} icon={icon} className={`kit-button--icon ${className}`} {...rest} />
})
