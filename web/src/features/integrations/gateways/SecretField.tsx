import { useState } from 'react'
import { Eye, EyeOff } from 'lucide-react'
import { IconButton } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'

interface SecretFieldProps {
  label: string
  saved: boolean
  value: string
  disabled: boolean
  onChange: (value: string) => void
}

// A credential field. What the service holds is never sent back to the page, so
// a saved one starts blank; the eye shows or hides what is typed.
export function SecretField({ label, saved, value, disabled, onChange }: SecretFieldProps) {
  const [shown, setShown] = useState(false)
  return (
    <TextField
      label={label}
      type={shown ? 'text' : 'password'}
      autoComplete="new-password"
      spellCheck={false}
      placeholder={saved ? 'Saved — leave blank to keep it' : 'Not saved yet'}
      value={value}
      disabled={disabled}
      onChange={(event) => { onChange(event.target.value) }}
      trailing={
        <IconButton
          label={`${shown ? 'Hide' : 'Show'} ${label}`}
          icon={shown ? <EyeOff size={16} aria-hidden /> : <Eye size={16} aria-hidden />}
          aria-pressed={shown}
          onClick={() => { setShown(!shown) }}
        />
      }
    />
  )
}
