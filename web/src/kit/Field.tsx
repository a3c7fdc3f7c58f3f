import { forwardRef, useId, useState, type InputHTMLAttributes, type ReactNode, type TextareaHTMLAttributes, type SelectHTMLAttributes } from 'react'

// Types whose empty field the web view fills with a greyed date or time.
const DatedTypes: ReadonlySet<string> = new Set(['date', 'datetime-local', 'month', 'week', 'time'])

// An empty dated field is marked `data-empty`, so the stylesheet can keep it
// looking empty rather than showing today's date in grey, which reads as filled.
export const Input = forwardRef<HTMLInputElement, InputHTMLAttributes<HTMLInputElement>>(function Input({ className = '', type, value, defaultValue, onChange, ...rest }, ref) {
  const dated = type !== undefined && DatedTypes.has(type)
  const [typed, setTyped] = useState(() => String(defaultValue ?? ''))
  const empty = dated && String(value ?? typed) === ''
  return (
    <input
      ref={ref}
      className={`kit-input ${className}`}
      type={type}
      value={value}
      defaultValue={defaultValue}
      data-empty={empty || undefined}
      onChange={(event) => {
        if (dated && value === undefined) setTyped(event.target.value)
        onChange?.(event)
      }}
      {...rest}
    />
  )
})

export function TextArea({ className = '', ...rest }: TextareaHTMLAttributes<HTMLTextAreaElement>) {
  return <textarea className={`kit-input kit-textarea ${className}`} {...rest} />
}

export function Select({ className = '', ...rest }: SelectHTMLAttributes<HTMLSelectElement>) {
  return <select className={`kit-input kit-select ${className}`} {...rest} />
}

interface FieldProps {
  label: ReactNode
  help?: ReactNode
  error?: ReactNode
  // Shown beside the control, inside the field's row (a show/hide toggle).
  trailing?: ReactNode
  children: (control: { id: string; describedBy: string | undefined; invalid: boolean }) => ReactNode
}

// A labelled control with its help and its error text, linked for assistive technology.
export function Field({ label, help, error, trailing, children }: FieldProps) {
  const id = useId()
  const helpId = `${id}-help`
  const errorId = `${id}-error`
  const describedBy = [help ? helpId : '', error ? errorId : ''].filter(Boolean).join(' ') || undefined
  const invalid = Boolean(error)
  return (
    <div className="kit-field">
      <label className="kit-field__label" htmlFor={id}>
        {label}
      </label>
      <div className="kit-field__row">
        {children({ id, describedBy, invalid })}
        {trailing}
      </div>
      {help && (
        <p className="kit-field__help" id={helpId}>
          {help}
        </p>
      )}
      {error && (
        <p className="kit-field__error" id={errorId} role="alert">
          {error}
        </p>
      )}
    </div>
  )
}

type TextFieldProps = Omit<FieldProps, 'children'> & InputHTMLAttributes<HTMLInputElement>

export const TextField = forwardRef<HTMLInputElement, TextFieldProps>(function TextField({ label, help, error, trailing, ...input }, ref) {
  return (
    <Field label={label} help={help} error={error} trailing={trailing}>
      {({ id, describedBy, invalid }) => <Input ref={ref} id={id} aria-describedby={describedBy} aria-invalid={invalid || undefined} {...input} />}
    </Field>
  )
})
