export type ButtonVariant = 'primary' | 'secondary' | 'ghost' | 'danger'
export type ButtonSize = 'sm' | 'md' | 'lg'

// The look of a button, also for a link that acts as one (a download, the hand-off to the installed app).
export function buttonClassName(variant: ButtonVariant = 'secondary', size: ButtonSize = 'md'): string {
  return `kit-button kit-button--${variant} kit-button--${size}`
}
