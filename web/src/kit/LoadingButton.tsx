import { Button, type ButtonProps } from './Button.tsx'

export interface LoadingButtonProps extends Omit<ButtonProps, 'busy' | 'busyText'> {
  loading?: boolean
  loadingText?: string
}

export function LoadingButton({ loading = false, loadingText, variant = 'primary', ...rest }: LoadingButtonProps) {
  return <Button variant={variant} busy={loading} busyText={loadingText} {...rest} />
}
