import type { ReactNode } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'

// The small controls every storefront tab is made of.

export function Toggle({ label, help, checked, onChange, disabled }: { label: string; help?: string; checked: boolean; onChange: (next: boolean) => void; disabled?: boolean }) {
  return (
    <Checkbox
      className="sf-toggle"
      role="switch"
      label={
        <span className="sf-toggle__text">
          <span>{label}</span>
          {help !== undefined && <small>{help}</small>}
        </span>
      }
      checked={checked}
      disabled={disabled}
      onChange={(event) => { onChange(event.target.checked) }}
    />
  )
}

export interface Option<T extends string> {
  value: T
  label: string
}

export function ChoiceField<T extends string>({ label, value, options, onChange, help }: { label: string; value: T; options: readonly Option<T>[]; onChange: (next: T) => void; help?: string }) {
  return (
    <Field label={label} help={help}>
      {({ id, describedBy }) => (
        <Select id={id} aria-describedby={describedBy} value={value} onChange={(event) => { onChange(event.target.value as T) }}>
          {options.map((option) => <option key={option.value} value={option.value}>{option.label}</option>)}
        </Select>
      )}
    </Field>
  )
}

// A group of fields under its own heading.
export function Group({ title, children }: { title: string; children: ReactNode }) {
  return (
    <fieldset className="sf-group">
      <legend>{title}</legend>
      {children}
    </fieldset>
  )
}

export function SaveButton({ busy, onClick, children = 'Save', disabled }: { busy: boolean; onClick: () => void; children?: ReactNode; disabled?: boolean }) {
  return (
    <div className="sf-save">
      <Button variant="primary" busy={busy} busyText="Saving…" disabled={disabled} onClick={onClick}>{children}</Button>
    </div>
  )
}
