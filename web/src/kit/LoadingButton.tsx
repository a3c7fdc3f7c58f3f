import type { ButtonHTMLAttributes } from 'react'

export interface LoadingButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  loading?: boolean
  loadingText?: string
  size?: 'sm' | 'md' | 'lg'
}

export function LoadingButton({ loading = false, loadingText, size = 'md', disabled, children, className = '', ...rest }: LoadingButtonProps) {
  return (
    <button type="button" {...rest} className={`button button-${size} ${className}`} disabled={disabled === true || loading}>
      {loading ? (
        <>
          <span className="spinner spinner-inline" aria-hidden="true" />
          {loadingText ?? children}
        </>
      ) : (
        children
      )}
    </button>
  )
}
